// Entry names taken as paths below a target folder. Names come from the
// archive, that is from outside, so nothing may lead out of the folder.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Why name must not be written below a folder (absolute, empty, or with a
// "..", "." or empty component), or nothing when it is a plain relative path.
const char* unsafePathReason(std::string_view name);

// Writes bytes to the file name below the open folder folderDescriptor,
// creating the folders on the way. No component may be a symbolic link, so
// a link planted in the target folder cannot redirect the write. Returns 0,
// or the errno value of the step that failed.
int writeBelow(int folderDescriptor, std::string_view name, std::span<const std::uint8_t> bytes);
