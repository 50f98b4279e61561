#include "shell/texts/interface_texts.h"

#include <array>

#include "shell/texts/utf16_from_utf8.h"

namespace {

using TextTable = std::array<std::string_view, kTextCount>;

TextTable tableOf(const TextEntries& entries) {
    TextTable table{};
    for (const TextEntry& entry : entries) {
        table[static_cast<std::size_t>(entry.key)] = entry.text;
    }
    return table;
}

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

std::string filledText(Text key, std::initializer_list<Placeholder> values) {
    return fillPlaceholders(text(key), values);
}

std::u16string drawnText(Text key, std::initializer_list<Placeholder> values) {
    return utf16FromUtf8(filledText(key, values));
}
