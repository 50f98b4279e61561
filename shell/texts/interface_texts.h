// Every text the game shows the player, in each language: the help screen,
// the notices, the statistics panel and the message boxes. One table per
// language holds them all (chinese_texts.cpp, english_texts.cpp), by the
// keys below; the menu items and the level label are pictures, chosen in
// the asset manifest. Texts are UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/texts/language.h"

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
    // The notices in the top left corner; the pause key's name goes
    // between the two halves of the pause notice.
    SoundOffNotice,
    PausedBefore,
    PausedAfter,
    // The statistics panel.
    PanelClassic,
    PanelChallenge,
    PanelRows,
    PanelLevel,
    PanelPieces,
    PanelTime,
    PanelBest,
    PanelNoBest,
    PanelBestUnit,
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
    // The line under RendererFailed: the data file at fault and the remedy.
    DataMissing,
    DataUnreadable,
    DataDamagedBefore,
    DataDamagedAfter,
    DataContentsAfter,
    DataRemedy,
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

// The text of a key in a language, or in the interface's language.
std::string_view textIn(Language language, Text key);
std::string_view text(Text key);

// The same, in UTF-16, as the text overlay draws it.
std::u16string drawnText(Text key);
