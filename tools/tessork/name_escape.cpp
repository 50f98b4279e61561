#include "name_escape.h"

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <cwctype>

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

// The length of the printable character that text starts with, or 0 when
// its first byte is not part of one.
std::size_t printableLength(std::string_view text) {
    const auto first = static_cast<unsigned char>(text.front());
    if (first < 0x80) {
        return first >= 0x20 && first < 0x7f && first != '\\' ? 1 : 0;
    }
    if (MB_CUR_MAX == 1) {
        return 0;
    }
    std::mbstate_t state{};
    wchar_t character;
    // NOLINTNEXTLINE(concurrency-mt-unsafe): with a state of its own mbrtowc is safe.
    const std::size_t length = std::mbrtowc(&character, text.data(), text.size(), &state);
    const bool decoded = length != 0 && length != static_cast<std::size_t>(-1) &&
                         length != static_cast<std::size_t>(-2);
    return decoded && std::iswprint(static_cast<std::wint_t>(character)) ? length : 0;
}

std::string escapedByte(unsigned char byte) {
    if (const char letter = escapeLetter(byte)) {
        return {'\\', letter};
    }
    char octal[5];
    std::snprintf(octal, sizeof octal, "\\%03o", byte);
    return octal;
}

}  // namespace

std::string escapedName(std::string_view name) {
    std::string escaped;
    while (!name.empty()) {
        const std::size_t printable = printableLength(name);
        if (printable > 0) {
            escaped += name.substr(0, printable);
            name.remove_prefix(printable);
        } else {
            escaped += escapedByte(static_cast<unsigned char>(name.front()));
            name.remove_prefix(1);
        }
    }
    return escaped;
}
