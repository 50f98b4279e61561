// The records and settings screens in the running game: R and O open them
// from the menu and while the pause holds the game, and while one is open
// every key press goes to it, before the bindings map it, so the settings
// screen can capture any physical key. Escape closes either. On the records
// screen Up and Down choose an entry and Enter watches its replay
// (replay_watch.h); one that cannot be read is said in a notice naming the
// file and why, and on standard error. Neither opens
// over the result card or in the classic view. The screen open is the play
// session's (PlaySession::shellScreen), so frames show it. A change on
// the settings screen is put to work at once (keys, pause notice, panel,
// sound, language, starting level) and saved in the settings file; a save
// that fails is said on the screen and on standard error. Keys come on the
// main thread; the pages are read by whichever thread pictures a frame.
#pragma once

#include <string>
#include <vector>

#include "game/play_session.h"
#include "shell/frame/screen_pages.h"
#include "shell/profile/settings.h"
#include "shell/program/records_table.h"
#include "shell/program/settings_screen.h"

// The settings in force, which the settings screen opens on; called once
// at start-up with the player's settings.
void useScreenSettings(const Settings& settings);

// A physical key pressed: true when it went to a screen (opened, worked or
// closed one), so that neither the bindings nor the game see it. Main
// thread, outside the game lock.
bool takeScreenKey(int physicalKey);

ShellScreen openScreen();

// What the frames draw of the screens and notices now.
struct ScreenPages {
    ShellScreen open = ShellScreen::none;
    RecordsPage records;
    SettingsPage settings;
    // The notices of the player's files (player_notices.h), wrapped.
    std::vector<std::u16string> notices;

    bool operator==(const ScreenPages&) const = default;
};

ScreenPages currentScreenPages();

// The pages as frames draw them: the records table with its chosen entry
// (counted over both modes, Classic's first), the settings screen's view,
// and texts in lines that fit left of the well.
RecordsPage recordsPageOf(const RecordsTable& table, std::size_t chosenEntry = 0);
SettingsPage settingsPageOf(const SettingsScreenView& view);
std::vector<std::u16string> pageLinesOf(const std::vector<std::string>& texts);

// Closes any screen, as at the start of a run.
void closeScreens();
