// Names printed for a terminal or a script: a name from an archive or a
// command line may hold any byte, and a raw line feed, escape sequence or
// C1 control (such as 0x9b, which some terminals take for ESC [) would forge
// lines or rewrite the screen.
#pragma once

#include <string>
#include <string_view>

// name with every byte that is not part of a printable character of the
// current locale's encoding (LC_CTYPE) written as ls -b writes it: \n, \t,
// \r and the other C escapes, \ooo in octal for the rest, and a backslash
// doubled. In a single-byte locale such as C, every byte from 0x80 up is
// escaped; in UTF-8, printable characters stay as they are, while invalid
// sequences and the C1 controls U+0080 to U+009F are escaped byte by byte.
std::string escapedName(std::string_view name);
