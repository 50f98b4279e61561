// Watching a recorded game in the window, on the game's own globals: the
// timer loop held, the live game set aside (live_game_aside.h) with its
// recording, the playback paced by the main loop from the platform's clock,
// then the live game put back exactly as it was and its timers released,
// the watching counted as a rest of them. While watching, the player's keys
// never reach the game, only the recorded inputs do:
//
//   P or the player's pause key   pause and go on
//   1 2 3 4                       play at 1x, 2x, 4x, 8x
//   Escape                        end the watching at any time
//   any key after the end         end the watching
//
// A focus change meanwhile reaches the live game once it is back. Main
// thread, but for watchingReplay and the lines the frames show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/replay/replay_log.h"

// What the end of the watching leads to.
enum class WatchEnd : std::uint8_t {
    backToTheGame,  // the records screen over the live game
    quit,           // the end of the program (calvex --replay)
};

struct ReplayWatchView {
    // The tick the playback has reached.
    std::uint64_t tick = 0;
    int speed = 1;
    bool paused = false;
    bool ended = false;
    // The replay's digest does not match: it was changed after it was made.
    bool changed = false;

    bool operator==(const ReplayWatchView&) const = default;
};

// Starts watching at `nowMicroseconds`, at 1x. Does nothing while watching.
void startWatching(ReplayLog log, bool digestMatches, WatchEnd end, std::uint64_t nowMicroseconds);

// Any thread; also where the effect sink learns to keep no records.
bool watchingReplay();

// A physical key pressed while watching; `pauseKey` when the player's keys
// make it the pause.
void takeWatchKey(int physicalKey, bool pauseKey, std::uint64_t nowMicroseconds);

// The window gained or lost the focus while watching.
void noteWatchFocus(bool focused);

// Plays the ticks reached by now; answers when the next one falls due, none
// while paused, after the end or when not watching.
std::optional<std::uint64_t> advanceWatching(std::uint64_t nowMicroseconds);

// Ends the watching: the live game back, its timers going on. Does nothing
// when not watching.
void stopWatching();

// None when not watching.
std::optional<ReplayWatchView> replayWatchView();

// The lines the frames show while watching, in the interface's language;
// none when not watching.
std::vector<std::u16string> replayWatchLines();
