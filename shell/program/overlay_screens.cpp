/*
 * Turns physical key presses into changes of one shared state, the open screen with its chosen
 * entry or its settings, and turns that state into pages for frames. A press enters through
 * takeScreenKey, which opens a screen or hands the key to the open one's handler. Handlers change
 * the state under screensMutex, and currentScreenPages copies it out under the same mutex, so a
 * frame gets a screen and its contents from one moment. The mutex is not recursive: openScreen,
 * closeScreens and currentScreenPages lock it themselves and must not be called with it held.
 */
#include "shell/program/overlay_screens.h"

#include <cstdio>
#include <mutex>
#include <optional>

#include "game/game_lock.h"
#include "game/piece_lifecycle.h"
#include "game/play_session.h"
#include "game/tick_count.h"
#include "game/virtual_keys.h"
#include "shell/frame/frame_description.h"
#include "shell/platform/platform.h"
#include "shell/profile/settings_store.h"
#include "shell/program/line_wrap.h"
#include "shell/program/main_loop.h"
#include "shell/program/player_facts.h"
#include "shell/program/player_notices.h"
#include "shell/program/player_settings.h"
#include "shell/program/records_on_screen.h"
#include "shell/program/replay_watch.h"
#include "shell/program/settings_screen.h"
#include "shell/replay/replay_folder.h"
#include "shell/replay/replay_reading.h"
#include "shell/texts/interface_texts.h"
#include "shell/texts/utf16_from_utf8.h"

namespace {

struct Screens {
    ShellScreen open = ShellScreen::none;
    // The records screen's chosen entry, counted over both modes' rows in
    // the screen's order.
    std::size_t chosenEntry = 0;
    Settings inForce = defaultSettings();
    // Holds a value exactly while the settings screen is open; code that finds open at settings
    // dereferences it without a check.
    std::optional<SettingsScreen> settings;
};

// Written on the main thread, read by both threads that picture frames.
std::mutex screensMutex;
Screens screens;

RecordsPage::Cells cellsOf(const RecordsCells& cells) {
    RecordsPage::Cells page;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Cells are matched by position, so the page needs at least as many columns as the table.
        page[i] = utf16FromUtf8(cells[i]);
    }
    return page;
}

// R and O act from the menu (not over the help screen, the picture panel
// or the result card) and while the pause holds the game, outside the
// classic view.
bool screensCanOpen() {
    // One snapshot serves all the tests, so they judge the same moment of play.
    const PlaySnapshot snapshot = snapshotPlay();
    const PlaySession& session = snapshot.session;
    if (session.classicView || session.resultCardShown) {
        return false;
    }
    if (pauseHolds(snapshot.game, session)) {
        return true;
    }
    return snapshot.game.menuVisible &&
           describeFrame(snapshot.game, session).screen == Screen::boardScene;
}

// The screen open, here and in the play session, which frames read.
void show(ShellScreen screen) {
    // The caller holds screensMutex, so two changes cannot interleave and leave the session
    // showing a different screen from this one.
    screens.open = screen;
    setShellScreen(screen);
}

// The settings chosen, at work at once: what each change touches.
void putToWork(const Settings& before, const Settings& after, Language language) {
    // Bindings, keys, level and language are set after every change, whichever row it was; panel
    // and sound are switched only when their own value differs.
    useKeyBindings(after);
    setPlayerKeys(playerKeysOf(after));
    if (after.panelOn != before.panelOn) {
        setPanelVisible(after.panelOn);
    }
    if (after.soundOn != before.soundOn) {
        setSoundOn(after.soundOn);
    }
    setStartingLevel(after.startingLevel);
    setInterfaceLanguage(language);
}

// Saves the settings; a failure is said on standard error and on the
// screen.
void save(SettingsScreen& screen) {
    const SettingsWriting writing = saveSettings(screen.settings());
    if (writing.error.empty()) {
        return;
    }
    std::fprintf(stderr, "calvex: %s\n", writing.error.c_str());
    screen.saveFailed(writing.error);
}

// Expects R or O, with no screen open: anything but R opens the settings. The settings screen is
// built anew from the settings in force, so it starts with the changes made on earlier visits.
void openOn(int physicalKey) {
    const std::lock_guard lock(screensMutex);
    if (physicalKey == vk::KeyR) {
        screens.chosenEntry = 0;
        show(ShellScreen::records);
        return;
    }
    screens.settings.emplace(screens.inForce, interfaceLanguage());
    show(ShellScreen::settings);
}

void workSettingsScreen(int physicalKey) {
    const std::lock_guard lock(screensMutex);
    SettingsScreen& screen = *screens.settings;
    // Copied before the press, which may change the screen's settings; putToWork needs the old
    // values to compare with.
    const Settings before = screen.settings();
    switch (screen.press(physicalKey)) {
        case SettingsScreen::Answer::Closed:
            show(ShellScreen::none);
            // Destroys the object that screen refers to, so nothing may use it afterwards.
            // closeScreens would do the same work but would lock the mutex already held here.
            screens.settings.reset();
            return;
        case SettingsScreen::Answer::Changed:
            // In force before the save is tried, so a change that cannot be written still holds
            // for the rest of the run.
            screens.inForce = screen.settings();
            putToWork(before, screen.settings(), screen.language());
            save(screen);
            return;
        case SettingsScreen::Answer::Moved:
        case SettingsScreen::Answer::Nothing:
            return;
    }
}

// The replay of a records entry: said on the screen and on standard error
// when the entry names none or it cannot be read, else watched.
void watchReplayOf(const GameRecord& record) {
    // Without a replays folder the bare file name is tried; an entry without a replay leaves this
    // empty and is turned away below.
    const std::string file = record.replay.empty() || replaysFolderPath().empty()
                                 ? record.replay
                                 : (replaysFolderPath() / record.replay).string();
    if (record.replay.empty()) {
        const std::string problem = filledText(Text::NoticeReplayUnwatchable,
                                               {{"file", "-"}, {"problem", "no replay was kept"}});
        std::fprintf(stderr, "calvex: %s\n", problem.c_str());
        playerNotices().post(problem, fastTicksSoFar());
        return;
    }
    const ReplayReading reading = readReplayFile(file, CALVEX_VERSION);
    if (!reading.log) {
        std::fprintf(stderr, "calvex: %s\n", reading.error.c_str());
        playerNotices().post(filledText(Text::NoticeReplayUnwatchable,
                                        {{"file", file}, {"problem", reading.problem}}),
                             fastTicksSoFar());
        return;
    }
    // A digest that does not match does not stop the watching; the result is passed on with the
    // log.
    startWatching(*reading.log, reading.digestMatches, WatchEnd::backToTheGame,
                  platform::nowMicroseconds());
}

// Up and Down move the chosen entry, Enter watches its replay, Escape
// closes the screen.
void workRecordsScreen(int physicalKey) {
    if (physicalKey == vk::Escape) {
        closeScreens();
        return;
    }
    const std::vector<GameRecord> listed = recordsInScreenOrder();
    std::size_t chosen = 0;
    {
        const std::lock_guard lock(screensMutex);
        if (physicalKey == vk::Up && screens.chosenEntry > 0) {
            // Entries stop at both ends instead of wrapping: with three listed, Down stays at 2.
            // Comparing chosenEntry + 1 with the size also keeps an empty list at 0, where size()
            // - 1 would wrap round to a huge number.
            --screens.chosenEntry;
        } else if (physicalKey == vk::Down && screens.chosenEntry + 1 < listed.size()) {
            ++screens.chosenEntry;
        }
        chosen = screens.chosenEntry;
    }
    // The lock is released by now, so reading the replay file does not hold up a thread picturing
    // a frame. The bound makes Enter do nothing on an empty list.
    if (physicalKey == vk::Return && chosen < listed.size()) {
        watchReplayOf(listed[chosen]);
    }
}

}  // namespace

void useScreenSettings(const Settings& settings) {
    const std::lock_guard lock(screensMutex);
    screens.inForce = settings;
}

bool takeScreenKey(int physicalKey) {
    switch (openScreen()) {
        case ShellScreen::none:
            if ((physicalKey == vk::KeyR || physicalKey == vk::KeyO) && screensCanOpen()) {
                openOn(physicalKey);
                return true;
            }
            return false;
        case ShellScreen::records:
            // Taken even when the screen has no use for the key, so it cannot reach the game
            // underneath.
            workRecordsScreen(physicalKey);
            return true;
        case ShellScreen::settings:
            workSettingsScreen(physicalKey);
            return true;
    }
    return false;
}

ShellScreen openScreen() {
    const std::lock_guard lock(screensMutex);
    return screens.open;
}

ScreenPages currentScreenPages() {
    ScreenPages pages;
    // Notices are filled in whichever screen is open, while the page of a screen that is not open
    // stays at its default, so changes to its data do not make two results differ.
    pages.notices = pageLinesOf(currentNotices());
    const std::lock_guard lock(screensMutex);
    pages.open = screens.open;
    if (screens.open == ShellScreen::records) {
        pages.records = recordsPageOf(recordsTableNow(), screens.chosenEntry);
    } else if (screens.open == ShellScreen::settings) {
        pages.settings = settingsPageOf(screens.settings->view());
    }
    return pages;
}

void closeScreens() {
    const std::lock_guard lock(screensMutex);
    show(ShellScreen::none);
    // Drops only the screen's own state, such as a capture under way; changes it reported are
    // already in screens.inForce.
    screens.settings.reset();
}

RecordsPage recordsPageOf(const RecordsTable& table, std::size_t chosenEntry) {
    RecordsPage page;
    std::size_t entry = 0;
    page.title = utf16FromUtf8(table.title);
    page.headings = cellsOf(table.headings);
    for (std::size_t mode = 0; mode < table.modes.size(); ++mode) {
        RecordsPage::Mode& shown = page.modes[mode];
        shown.title = utf16FromUtf8(table.modes[mode].title);
        for (const RecordsTableRow& row : table.modes[mode].rows) {
            if (row.lastGame) {
                shown.lastGameRow = shown.rows.size();
            }
            // The count runs on across modes, while chosenRow is an index within one mode, taken
            // before the row is added. With two rows in the first mode, entry 3 is row 1 of the
            // second. An entry past the last row marks none.
            if (entry++ == chosenEntry) {
                shown.chosenRow = shown.rows.size();
            }
            shown.rows.push_back(cellsOf(row.cells));
        }
    }
    page.noRecords = utf16FromUtf8(table.noRecords);
    page.lastGameMark = drawnText(Text::RecordsLastGame);
    page.close = drawnText(Text::RecordsClose);
    return page;
}

SettingsPage settingsPageOf(const SettingsScreenView& view) {
    SettingsPage page;
    page.title = utf16FromUtf8(view.title);
    for (const SettingsScreenView::Row& row : view.rows) {
        page.rows.push_back({utf16FromUtf8(row.label), utf16FromUtf8(row.value)});
    }
    page.chosenRow = view.chosenRow;
    page.capturing = view.capturing;
    // Handled apart so that an empty notice gives no lines, whatever wrapping makes of an empty
    // text.
    page.notice = view.notice.empty() ? std::vector<std::u16string>{} : pageLinesOf({view.notice});
    page.hint = pageLinesOf({view.hint});
    return page;
}

std::vector<std::u16string> pageLinesOf(const std::vector<std::string>& texts) {
    std::vector<std::u16string> lines;
    for (const std::string& text : texts) {
        // Wrapped before conversion, because wrappedLines measures UTF-8. Each text starts on a
        // new line, and the lines keep the order of the texts.
        for (const std::string& line : wrappedLines(text, kPageLineColumns)) {
            lines.push_back(utf16FromUtf8(line));
        }
    }
    return lines;
}
