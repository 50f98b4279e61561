// Entry names taken as paths below a folder, the one rule that an extracting
// reader and the packers that make extractable archives share. Names come
// from outside (an archive, a command line), so nothing may lead out of the
// folder or mean two different files on different systems.
#pragma once

#include <string_view>

// Why name must not be written below a folder (empty, absolute, with a
// backslash, or with a "..", "." or empty component), or null when it is a
// plain relative path.
const char* unsafePathReason(std::string_view name);
