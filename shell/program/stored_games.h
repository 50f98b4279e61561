// What the records writer (records_writer.h) stores: the games that ended
// by game over and the games' replays, with what storing each gave.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/effect_sink.h"
#include "game/game_records.h"
#include "game/replay/replay_log.h"
#include "shell/frame/play_overlay.h"

// What storing one ended game gave.
struct StoredGame {
    StoredResult answer;
    // When the result entered the records: the records as they then stand,
    // each mode's best first; else none.
    std::vector<GameRecord> records;
    // The mode of the game, whose place the answer gives.
    GameMode mode = GameMode::Classic;
    // When the save failed: why, naming the file, for the player's notice.
    std::string problem;

    bool operator==(const StoredGame&) const = default;
};

// Stores one ended game; runs where the writer stores (its own thread, or
// the page's one thread).
using GameStore = std::function<StoredGame(const effect::GameEnded& ended)>;

// A game's recording as the game handed it over, with the moment it was.
struct RecordedReplay {
    std::uint32_t gameNumber = 0;
    std::shared_ptr<const ReplayLog> log;
    // Seconds since 1970-01-01 UTC.
    std::int64_t endedAt = 0;
};

// What storing one replay gave.
struct StoredReplay {
    std::uint32_t gameNumber = 0;
    // The name it took in the replays folder; empty when it is not saved.
    std::string name;
    // When the save failed: why, naming the folder, for the player's notice.
    std::string problem;

    bool operator==(const StoredReplay&) const = default;
};

// Stores one replay, where a game is stored.
using ReplayStore = std::function<StoredReplay(const RecordedReplay& replay)>;
