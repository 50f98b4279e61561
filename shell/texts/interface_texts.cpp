/*
 * Finds a text by language and key. Each language's entries are laid out once as an array indexed
 * by key, and textIn reads from it. filledTextIn puts the values in and drawnTextIn turns that
 * result into UTF-16, so every variant goes through the same lookup. The versions without a
 * language ask interfaceLanguage() at each call, so a changed language shows from the next call
 * on.
 */
#include "shell/texts/interface_texts.h"

#include <array>

#include "shell/texts/utf16_from_utf8.h"

namespace {

using TextTable = std::array<std::string_view, kTextCount>;

// The key gives the slot, so entries may be listed in any order; a key without an entry would read
// as an empty text.
TextTable tableOf(const TextEntries& entries) {
    TextTable table{};
    for (const TextEntry& entry : entries) {
        table[static_cast<std::size_t>(entry.key)] = entry.text;
    }
    return table;
}

// Both tables are built at the first call, once even if threads meet here.
const TextTable& tableIn(Language language) {
    static const TextTable chinese = tableOf(kChineseTexts);
    static const TextTable english = tableOf(kEnglishTexts);
    return language == Language::English ? english : chinese;
}

}  // namespace

std::string_view textIn(Language language, Text key) {
    return tableIn(language)[static_cast<std::size_t>(key)];
}

std::string_view text(Text key) {
    return textIn(interfaceLanguage(), key);
}

std::string filledTextIn(Language language, Text key, std::initializer_list<Placeholder> values) {
    return fillPlaceholders(textIn(language, key), values);
}

std::string filledText(Text key, std::initializer_list<Placeholder> values) {
    return filledTextIn(interfaceLanguage(), key, values);
}

std::u16string drawnTextIn(Language language, Text key, std::initializer_list<Placeholder> values) {
    return utf16FromUtf8(filledTextIn(language, key, values));
}

std::u16string drawnText(Text key, std::initializer_list<Placeholder> values) {
    return drawnTextIn(interfaceLanguage(), key, values);
}

std::string placeIn(Language language, int place) {
    std::string number = std::to_string(place);
    if (language != Language::English) {
        return number;
    }
    // 11 to 13 take "th" whatever their last digit: 112 leaves 12 and gives "112th", while 21 goes
    // on to the switch and gives "21st".
    const int lastTwo = place % 100;
    if (lastTwo >= 11 && lastTwo <= 13) {
        return number + "th";
    }
    switch (place % 10) {
        case 1:
            return number + "st";
        case 2:
            return number + "nd";
        case 3:
            return number + "rd";
        default:
            return number + "th";
    }
}
