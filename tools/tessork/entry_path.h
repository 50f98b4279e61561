// Entry names taken as paths below a target folder, once unsafePathReason
// (safe_entry_name.h) has let them through.
#pragma once

#include <string>
#include <string_view>

#include "descriptor.h"

// Opens the folder that holds name below the open folder folderDescriptor,
// creating the folders on the way, and sets leaf to the last component of
// name. No component may be a symbolic link, so that a link planted in the
// target folder cannot redirect anything. On failure the descriptor is not
// open and errno tells why (ELOOP for a symbolic link).
Descriptor openParentBelow(int folderDescriptor, std::string_view name, std::string& leaf);
