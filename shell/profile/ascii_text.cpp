/*
 * Compares, trims and quotes text byte by byte under fixed ASCII rules, whatever the C locale. The
 * functions that return a string_view point into the caller's text, which must outlive the result.
 */
#include "shell/profile/ascii_text.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::size_t kLongestQuote = 40;

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // With both ends given, texts of different lengths compare unequal and neither is read past
    // its end.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string quoted(std::string_view text) {
    std::string result = "\"";
    // The limit counts bytes before escaping, so 40 unprintable ones become 160 characters.
    for (const char c : text.substr(0, kLongestQuote)) {
        // Where char is signed, 0xE9 would otherwise be negative and print as ffffffe9.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            result += '\\';
            result += c;
            continue;
        }
        if (byte >= 0x20 && byte < 0x7f) {
            result += c;
            continue;
        }
        // Backslash, x, two digits and the terminating null.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
        result += escaped;
    }
    if (text.size() > kLongestQuote) {
        result += "...";
    }
    return result + "\"";
}

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}
