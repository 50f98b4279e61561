/*
 * Turns records into a table of finished strings, so whoever draws it needs no formatting or
 * language lookup. recordsTableOf supplies the headings and calls modeOf once per mode, which
 * takes order and selection from bestOfMode. No state is kept, so the same arguments give the same
 * table.
 */
#include "shell/program/records_table.h"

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
    // The zero is put in by hand, as to_string does not pad: 65 gives 1:05, and 3725 gives 62:05.
    return std::to_string(seconds / 60) + (second < 10 ? ":0" : ":") + std::to_string(second);
}

RecordsTableMode modeOf(const std::vector<GameRecord>& records, GameMode mode,
                        const std::optional<LastGamePlace>& lastGame, Language language) {
    RecordsTableMode table{
        std::string(textIn(language,
                           mode == GameMode::Classic ? Text::PanelClassic : Text::PanelChallenge)),
        {}};
    // Places count from 1 in the order of bestOfMode, as placeAmong in record_keeper.cpp counts
    // them; the last game's mark would land on another row if the two differed.
    int place = 0;
    for (const GameRecord& record : bestOfMode(records, mode)) {
        ++place;
        // An empty lastGame equals no place, so no row is marked then. Otherwise both mode and
        // place must match.
        table.rows.push_back({{std::to_string(place), std::to_string(record.rows),
                               std::to_string(record.level), std::to_string(record.pieces),
                               minutesAndSeconds(record.playSeconds), endedAtText(record)},
                              lastGame == LastGamePlace{mode, place}});
    }
    return table;
}

}  // namespace

RecordsTable recordsTableOf(const std::vector<GameRecord>& records,
                            const std::optional<LastGamePlace>& lastGame, Language language) {
    const auto word = [language](Text key) { return std::string(textIn(language, key)); };
    // The values follow the member order of RecordsTable, and the headings that of the cells in
    // modeOf. The words for no records are filled in even when both modes have rows.
    return {word(Text::RecordsTitle),
            {word(Text::RecordsPlace), word(Text::RecordsRows), word(Text::RecordsLevel),
             word(Text::RecordsPieces), word(Text::RecordsTime), word(Text::RecordsDate)},
            {modeOf(records, GameMode::Classic, lastGame, language),
             modeOf(records, GameMode::Challenge, lastGame, language)},
            word(Text::RecordsNone)};
}
