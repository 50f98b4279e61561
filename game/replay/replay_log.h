// A recorded game: how it started, every input that reached the game logic
// with the tick it acted on, the turns of the timer loop that did not come
// at their time, and how the game ended. The game logic records one and
// plays one back; the shell writes it as text and reads it again.
//
// Every lock of a piece is kept too, as a checkpoint: the board it left at
// its tick, after the round or the input that made it.
//
// Ticks count the timer loop's rounds of 10 ms from the round before the
// game started, which is tick 0: an event stamped T acted after the round
// of tick T and before the next one. Rounds run whole under the game lock,
// so no event falls inside one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/game_records.h"
#include "game/play_session.h"

// The timers' common period in ticks (12 s): the slot of a round modulo it
// decides which of the nine timers fall due in it.
inline constexpr std::uint32_t kTimerPeriodTicks = 1200;

// The longest game a recording holds, a week of ticks: a game still going
// then is recorded as left, and a log with a tick beyond it is refused, so
// that playing one back always ends in reasonable time.
inline constexpr std::uint64_t kLongestReplayTicks = 7ULL * 24 * 3600 * 100;

// The look of the scene when the game started: what the picture shows of
// the menu, the spin and the help screen's showcase, none of which changes
// the board.
struct ReplayScene {
    float spin = 0.0f;
    std::array<float, 3> helpColour{};
    std::array<float, 3> helpAngles{};
    std::array<float, 3> helpTargets{};
    std::int32_t helpShape = 0;
    std::array<bool, 4> menuBlink{};

    bool operator==(const ReplayScene&) const = default;
};

// Everything that play after the start depends on, as it stood when the
// game's first event or round came.
struct ReplayStart {
    GameMode mode = GameMode::Classic;
    // The level the game started at, 1..7.
    std::int32_t level = 1;
    // What seeded the random generator for the game.
    std::uint32_t seed = 0;
    // Where tick 0 stands in the timers' common period (12 s, 1200 ticks):
    // the slot of the starting round modulo 1200, which fixes when each of
    // the nine timers next falls due.
    std::uint32_t timerPhase = 0;

    bool menuVisible = false;
    std::int8_t menuSelection = 1;
    bool helpVisible = false;
    bool stackVisible = true;
    bool unfocused = false;
    bool soundOn = true;
    bool panelVisible = false;
    bool classicView = false;
    ShellScreen shellScreen = ShellScreen::none;
    // The virtual-key codes held down, in ascending order.
    std::vector<int> heldKeys;
    ReplayScene scene;

    bool operator==(const ReplayStart&) const = default;
};

enum class ReplayEventKind : std::uint8_t {
    keyDown,      // value: a virtual-key code 0..255 (a held key's repeat too)
    keyUp,        // value: a virtual-key code 0..255
    focusGained,  // value: 0
    focusLost,    // value: 0
    panel,        // value: 1 shown, 0 hidden (setPanelVisible)
    sound,        // value: 1 on, 0 off (setSoundOn)
    screen,       // value: a ShellScreen (setShellScreen)
    lateRound,    // value: how many ticks late the round came, at this tick
    rest,         // value: how many ticks the timers' rest dropped, up to this tick
    lock,         // value: the board's checksum after a lock (lock_checksum.h), its bits
};

struct ReplayEvent {
    std::uint64_t tick = 0;
    ReplayEventKind kind = ReplayEventKind::keyDown;
    std::int32_t value = 0;

    bool operator==(const ReplayEvent&) const = default;
};

enum class ReplayEnd : std::uint8_t {
    gameOver,  // the game's first game over
    left,      // a new game or the end of the program came first
};

// Where the game stood when the recording ended.
struct ReplayResult {
    ReplayEnd end = ReplayEnd::gameOver;
    std::uint64_t tick = 0;
    GameMode mode = GameMode::Classic;
    std::uint32_t rows = 0;
    std::int32_t level = 1;
    std::uint32_t pieces = 0;
    std::uint32_t playMilliseconds = 0;

    bool operator==(const ReplayResult&) const = default;
};

struct ReplayLog {
    // The version of the program that recorded it; the shell fills it in.
    std::string programVersion;
    ReplayStart start;
    // In the order they acted; ticks never go down.
    std::vector<ReplayEvent> events;
    ReplayResult result;

    bool operator==(const ReplayLog&) const = default;
};
