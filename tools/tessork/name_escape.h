// Names printed for a terminal or a script: a name from an archive or a
// command line may hold any byte, and a raw line feed or escape sequence
// would forge lines or rewrite the screen.
#pragma once

#include <string>
#include <string_view>

// name with every control character written as ls -b writes it: \n, \t, \r
// and the other C escapes, \ooo in octal for the rest, and a backslash
// doubled. Other bytes, UTF-8 among them, stay as they are.
std::string escapedName(std::string_view name);
