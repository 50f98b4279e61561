#include "shell/program/records_table.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "shell/profile/records_file.h"
#include "shell/texts/interface_texts.h"

namespace {

// "YYYY-MM-DD HH:MM" of the record's own local time.
std::string endedAtText(const GameRecord& record) {
    const std::string iso = formatLocalTime(record.endedAt, record.utcOffsetMinutes);
    return iso.substr(0, 10) + " " + iso.substr(11, 5);
}

// m:ss, the minutes growing past 59 rather than starting hours.
std::string minutesAndSeconds(std::uint32_t seconds) {
    const std::uint32_t second = seconds % 60;
    return std::to_string(seconds / 60) + (second < 10 ? ":0" : ":") + std::to_string(second);
}

RecordsTableMode modeOf(const std::vector<GameRecord>& records, GameMode mode,
                        const std::optional<LastGamePlace>& lastGame, Language language) {
    RecordsTableMode table{
        std::string(textIn(language,
                           mode == GameMode::Classic ? Text::PanelClassic : Text::PanelChallenge)),
        {}};
    int place = 0;
    for (const GameRecord& record : bestOfMode(records, mode)) {
        ++place;
        table.rows.push_back({{std::to_string(place), std::to_string(record.rows),
                               std::to_string(record.level), std::to_string(record.pieces),
                               minutesAndSeconds(record.playSeconds), endedAtText(record)},
                              lastGame == LastGamePlace{mode, place}});
    }
    return table;
}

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

}  // namespace

RecordsTable recordsTableOf(const std::vector<GameRecord>& records,
                            const std::optional<LastGamePlace>& lastGame, Language language) {
    const auto word = [language](Text key) { return std::string(textIn(language, key)); };
    return {word(Text::RecordsTitle),
            {word(Text::RecordsPlace), word(Text::RecordsRows), word(Text::RecordsLevel),
             word(Text::RecordsPieces), word(Text::RecordsTime), word(Text::RecordsDate)},
            {modeOf(records, GameMode::Classic, lastGame, language),
             modeOf(records, GameMode::Challenge, lastGame, language)},
            word(Text::RecordsNone)};
}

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
