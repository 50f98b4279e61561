/*
 * Makes a name printable on one line by replacing control characters and backslashes with C
 * escapes, byte by byte.
 */
#include "name_escape.h"

#include <cstdio>

namespace {

// The C escape letter of a control character, or 0 when it has none.
char escapeLetter(unsigned char c) {
    switch (c) {
        case '\a':
            return 'a';
        case '\b':
            return 'b';
        case '\t':
            return 't';
        case '\n':
            return 'n';
        case '\v':
            return 'v';
        case '\f':
            return 'f';
        case '\r':
            return 'r';
        case '\\':
            // Doubling the backslash keeps a literal one distinct from the start of an escape.
            return '\\';
        default:
            return 0;
    }
}

}  // namespace

std::string escapedName(std::string_view name) {
    std::string escaped;
    for (const char c : name) {
        // Through a signed char, bytes from 0x80 up would compare below 0x20; unsigned, they pass
        // unchanged, so UTF-8 survives.
        const auto byte = static_cast<unsigned char>(c);
        if (const char letter = escapeLetter(byte)) {
            escaped += {'\\', letter};
        } else if (byte < 0x20 || byte == 0x7f) {
            // Room for a backslash, three digits and the terminator: 0x1b becomes \033.
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", byte);
            escaped += octal;
        } else {
            escaped += c;
        }
    }
    return escaped;
}
