// Every text the game shows the player, in each language: the help screen,
// the notices, the statistics panel and the message boxes. One table per
// language holds them all (chinese_texts.cpp, english_texts.cpp), by the
// keys below; the menu items and the level label are pictures, chosen in
// the asset manifest. Texts are UTF-8. Each is a whole message: where it
// carries a value, a named placeholder such as {rows} marks the place
// (text_placeholders.h), and the table, not the code, sets the words and
// spaces around it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/texts/language.h"
#include "shell/texts/text_placeholders.h"

enum class Text : std::uint8_t {
    // The help screen, top to bottom (help_lines.cpp places them).
    HelpTitle,
    HelpControls,
    HelpEscape,
    HelpEnter,
    HelpUp,
    HelpLeft,
    HelpRight,
    HelpDown,
    HelpSpace,
    HelpSound,
    HelpSoundNotice,
    HelpAbout,
    HelpLevels,
    HelpLevelRows,
    HelpClassic,
    HelpChallenge,
    HelpAuthor,
    HelpContact,
    // The contact line of the classic view, as the game first had it.
    HelpContactClassic,
    // The lines the help screen adds below its first ones outside the
    // classic view: the other keys, then the gamepad's controls.
    HelpMoreKeys,
    HelpPause,
    HelpPanel,
    HelpFullscreen,
    HelpRecords,
    HelpSettings,
    HelpGamepad,
    HelpPadDirections,
    HelpPadA,
    HelpPadB,
    HelpPadY,
    HelpPadStartAndBack,
    // The player's keys as the help lines and the notices name them, in
    // {keys}: the arrows and Space by their words, any other key by its
    // {name}; several keys as alternatives, {keys} then one more {key}; an
    // action without a key.
    KeyUpArrow,
    KeyLeftArrow,
    KeyRightArrow,
    KeyDownArrow,
    KeySpace,
    KeyNamed,
    KeyAlternative,
    KeyNone,
    // The notices: sound off in the top left corner, naming its {keys}; the
    // pause as a line under it in the classic view, naming its first {key};
    // the pause over the well, a title and how to go on; and the line over
    // the menu in front of a paused game.
    SoundOffNotice,
    PauseNotice,
    PauseTitle,
    PauseGoOn,
    MenuBackToTheGame,
    // The card over the well after a game over: the title, the ended game's
    // {rows}, {level}, {pieces} and {time}, its place in the records (the
    // best, or the {place} as an ordinal from 2 on), and how to go on.
    CardTitle,
    CardNewBest,
    CardPlace,
    CardGoOn,
    // The counts of the card and the statistics panel: {rows}, {level},
    // {pieces}, {time} (m:ss), the best {rows} of the mode, or none yet.
    StatRows,
    StatLevel,
    StatPieces,
    StatTime,
    StatBest,
    // The statistics panel of the classic view, a line each: the mode; {rows}
    // and {level}; {pieces} and {time} (m:ss); the best {rows} of the mode,
    // or none yet (the large panel ends with it too); the end of the game,
    // plain or with a new best.
    PanelClassic,
    PanelChallenge,
    PanelRowsAndLevel,
    PanelPiecesAndTime,
    PanelBest,
    PanelNoBest,
    PanelGameOver,
    PanelNewRecord,
    // The message boxes: two captions, the start-up and teardown failures.
    CaptionProblems,
    CaptionWarning,
    RegisterFailed,
    WindowFailed,
    SurfaceFailed,
    PixelFormatFailed,
    ContextFailed,
    ActivateFailed,
    RendererFailed,
    ReleaseContextFailed,
    DeleteContextFailed,
    ReleaseSurfaceFailed,
    DestroyWindowFailed,
    UnregisterFailed,
    // The line under RendererFailed: what is wrong with the data file at
    // {path}, as the {fault} of DataRemedy, which says what to do.
    DataMissing,
    DataUnreadable,
    DataDamaged,
    DataContentsUnusable,
    DataRemedy,
    // The records screen and `calvex --records`: the title, the headings of
    // the six columns, a mode without records, the mark of the last game's
    // row and the key that closes the screen.
    RecordsTitle,
    RecordsPlace,
    RecordsRows,
    RecordsLevel,
    RecordsPieces,
    RecordsTime,
    RecordsDate,
    RecordsNone,
    RecordsLastGame,
    RecordsClose,
    // The settings screen: the title, each action's name, an action without
    // a key, the rows of the view and the game ({value}: on, off, a
    // language's own name, a level), the words on and off, the keys that
    // work it, the request for a key ({action}) and the refusals of one
    // ({key}, {action}), and a save that failed ({cause}, the system's).
    SettingsTitle,
    SettingsLeft,
    SettingsRight,
    SettingsTurn,
    SettingsDown,
    SettingsDrop,
    SettingsSound,
    SettingsPause,
    SettingsPanel,
    SettingsNoKey,
    SettingsPanelShown,
    SettingsLanguage,
    SettingsSoundOn,
    SettingsStartingLevel,
    SettingsOn,
    SettingsOff,
    SettingsHint,
    SettingsPressKey,
    SettingsKeyTaken,
    SettingsKeyFixed,
    SettingsKeyNameless,
    SettingsNotSaved,
    // The notices of a problem with the player's files ({problem}: the
    // file, the line and the cause, as standard error says it).
    NoticeSettingsFile,
    NoticeRecordsFile,
    NoticeReplayFile,
    // A replay chosen on the records screen that cannot be watched: the
    // {file} and the {problem}.
    NoticeReplayUnwatchable,
    // While a replay is watched, lines in the top left corner: its {speed}
    // (1, 2, 4 or 8) as it plays or paused, with the keys under it, or its
    // end; and last, when its digest does not match, that it was changed.
    ReplayPlaying,
    ReplayPaused,
    ReplayKeys,
    ReplayEnded,
    ReplayChanged,
    Count
};

inline constexpr std::size_t kTextCount = static_cast<std::size_t>(Text::Count);

struct TextEntry {
    Text key;
    std::string_view text;
};

// Each language's entries; every key once.
using TextEntries = std::array<TextEntry, kTextCount>;
extern const TextEntries kChineseTexts;
extern const TextEntries kEnglishTexts;

// The text of a key in a language, or in the interface's language, as the
// table holds it.
std::string_view textIn(Language language, Text key);
std::string_view text(Text key);

// The text of a key in a language, or in the interface's language, with its
// placeholders filled; in UTF-16, as the text overlay draws it.
std::string filledTextIn(Language language, Text key, std::initializer_list<Placeholder> values);
std::string filledText(Text key, std::initializer_list<Placeholder> values);
std::u16string drawnTextIn(Language language, Text key,
                           std::initializer_list<Placeholder> values = {});
std::u16string drawnText(Text key, std::initializer_list<Placeholder> values = {});

// A place counted from 1 as the language writes it in CardPlace: "3rd" in
// English, the number alone in Chinese.
std::string placeIn(Language language, int place);
