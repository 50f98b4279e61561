#include "shell/program/line_wrap.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The length of the UTF-8 sequence that begins with this byte.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

char32_t codePointAt(const std::string& text, std::size_t at, std::size_t length) {
    constexpr unsigned char kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
    char32_t point = static_cast<unsigned char>(text[at]) & kLeadBits[length - 1];
    for (std::size_t i = 1; i < length; ++i) {
        point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    return point;
}

// The East Asian wide and full-width ranges that terminals draw two
// columns wide.
bool isWide(char32_t point) {
    constexpr std::pair<char32_t, char32_t> kWide[] = {
        {0x1100, 0x115F}, {0x2E80, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
        {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x20000, 0x3FFFD},
    };
    return std::any_of(std::begin(kWide), std::end(kWide), [point](const auto& range) {
        return point >= range.first && point <= range.second;
    });
}

// The width of the character that begins at `at`, and its length.
std::pair<std::size_t, std::size_t> characterAt(const std::string& text, std::size_t at) {
    const std::size_t length =
        std::min(sequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
    return {isWide(codePointAt(text, at, length)) ? 2 : 1, length};
}

// Whether the word that begins at `at` fits a line of its own; one that
// does not (a long path) is better broken where the line ends.
bool fitsALine(const std::string& text, std::size_t at, std::size_t columns) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    std::size_t width = 0;
    while (at < end) {
        const auto [characterWidth, length] = characterAt(text, at);
        width += characterWidth;
        at += length;
    }
    return width <= columns;
}

}  // namespace

std::size_t terminalWidthOf(const std::string& text) {
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length =
            std::min(sequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
        width += isWide(codePointAt(text, at, length)) ? 2 : 1;
        at += length;
    }
    return width;
}

std::vector<std::string> wrappedLines(const std::string& text, std::size_t columns) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t width = 0;
        std::size_t at = start;
        std::size_t lastSpace = std::string::npos;
        while (at < text.size()) {
            const auto [characterWidth, length] = characterAt(text, at);
            if (width + characterWidth > columns) {
                break;
            }
            if (text[at] == ' ') {
                lastSpace = at;
            }
            width += characterWidth;
            at += length;
        }
        std::size_t end = std::max(at, start + 1);
        const bool brokenInAWord = at < text.size() && text[at] != ' ';
        if (brokenInAWord && lastSpace != std::string::npos && lastSpace > start &&
            fitsALine(text, lastSpace + 1, columns)) {
            end = lastSpace;
        }
        lines.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(' ', end);
        if (start == std::string::npos) {
            break;
        }
    }
    return lines;
}
