/*
 * Decodes one character at a time and writes it as one or two UTF-16 units. Every decoding step
 * takes at least one byte, so malformed input cannot stall the loop.
 */
#include "shell/texts/utf16_from_utf8.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The number of continuation bytes after a lead byte and the lead's bits,
// or -1 for a byte that cannot start a character.
int continuationCount(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) {
        bits = lead;
        return 0;
    }
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms.
    if (lead >= 0xC2 && lead < 0xE0) {
        bits = lead & 0x1FU;
        return 1;
    }
    if (lead >= 0xE0 && lead < 0xF0) {
        bits = lead & 0x0FU;
        return 2;
    }
    if (lead >= 0xF0 && lead < 0xF5) {
        bits = lead & 0x07U;
        return 3;
    }
    return -1;
}

// Indexed by the number of continuation bytes; a smaller code point had a shorter form and is
// refused as overlong.
constexpr char32_t kSmallestOfLength[] = {0, 0x80, 0x800, 0x10000};

// Decodes the character at text[at], moving at past it.
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    char32_t codePoint = 0;
    const int count = continuationCount(static_cast<unsigned char>(text[at++]), codePoint);
    if (count < 0) {
        return kReplacement;
    }
    for (int i = 0; i < count; ++i) {
        // The byte that does not fit is not consumed, so it starts the next character: E4 41 gives
        // U+FFFD and then "A".
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0U) != 0x80) {
            return kReplacement;
        }
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[at++]) & 0x3FU);
    }
    const bool overlong = codePoint < kSmallestOfLength[count];
    const bool surrogate = codePoint >= 0xD800 && codePoint < 0xE000;
    return overlong || surrogate || codePoint > 0x10FFFF ? kReplacement : codePoint;
}

}  // namespace

std::u16string utf16FromUtf8(std::string_view text) {
    std::u16string units;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t codePoint = nextCodePoint(text, at);
        if (codePoint < 0x10000) {
            units.push_back(static_cast<char16_t>(codePoint));
        } else {
            // U+1F600 leaves the offset 0xF600, whose upper ten bits give 0xD83D and lower ten
            // 0xDE00.
            const char32_t offset = codePoint - 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FFU)));
        }
    }
    return units;
}
