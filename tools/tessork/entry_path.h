// Entry names taken as paths below a target folder. Names come from the
// archive, that is from outside, so nothing may lead out of the folder.
#pragma once

#include <string>
#include <string_view>

#include "descriptor.h"

// Why name must not be written below a folder (absolute, empty, with a
// backslash, or with a "..", "." or empty component), or nothing when it is
// a plain relative path.
const char* unsafePathReason(std::string_view name);

// Opens the folder that holds name below the open folder folderDescriptor,
// creating the folders on the way, and sets leaf to the last component of
// name. No component may be a symbolic link, so that a link planted in the
// target folder cannot redirect anything. On failure the descriptor is not
// open and errno tells why (ELOOP for a symbolic link).
Descriptor openParentBelow(int folderDescriptor, std::string_view name, std::string& leaf);
