// Games played through the real game logic on a fake timer clock by a
// simple player, with their recordings: for the tests of replays and for
// the replay fixtures. The player takes each piece at a human pace (about
// one a second at the low levels, at once at the top ones), turns it,
// shifts it (now and then holding the key so that it repeats), steps it
// down a little and drops it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/game_records.h"
#include "game/replay/replay_log.h"

// A stretch of the game, in ticks from its start.
struct TickSpan {
    std::uint64_t from = 0;
    std::uint64_t to = 0;
};

struct GameScript {
    GameMode mode = GameMode::Classic;
    int startingLevel = 1;
    std::uint32_t seed = 1;
    // How long the game is played unless a game over ends it first.
    std::uint64_t ticks = 6000;
    // Ticks from a piece's entry to its first key, and between two keys.
    int thinkTicks = 100;
    int keyGapTicks = 6;
    // Drops every piece where it enters: a game over comes soon.
    bool careless = false;
    // Keeps the rightmost column open for a four-row clear.
    bool buildForFourRows = false;
    // Pause pressed at `from` and again at `to`: the timers rest between.
    std::optional<TickSpan> pause;
    // The window loses the focus at `from` and gains it at `to`.
    std::optional<TickSpan> focusLoss;
    // The menu opened at `from` with Help highlighted, closed at `to`.
    std::optional<TickSpan> menu;
    // Ticks at which the round comes three slots late.
    std::vector<std::uint64_t> lateRounds;
    // At the end the game is left for a new one from the menu, instead of
    // by the end of the program.
    bool leaveForNewGame = false;
};

// Plays the script from a fresh program state (the menu over a start-up
// game) and answers the recording of the game the script chose from the
// menu. Sets the game's globals, the seed source and the effect sink for
// its run, and leaves the seed source and the effect sink unset.
ReplayLog playScriptedGame(const GameScript& script);
