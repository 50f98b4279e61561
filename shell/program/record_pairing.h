// Storing what a game hands over, in the order it comes, and naming a game
// over's record after its replay. The game hands the two over at the same
// moment, in either order: a replay stored first gives its name to the
// record of its game that follows; a record that comes first waits for the
// next thing handed over, which is its game's replay, and is stored
// without a name only when something else comes first, or nothing more
// before the end. Without a replay store no record waits.
//
// Not safe across threads: one caller stores at a time (the records
// writer's thread, or the page's one thread).
#pragma once

#include <optional>
#include <vector>

#include "game/effect_sink.h"
#include "shell/program/stored_games.h"

// What one store gave, for the main loop to pick up.
struct StoringAnswers {
    std::vector<StoredGame> games;
    std::vector<StoredReplay> replays;

    bool empty() const { return games.empty() && replays.empty(); }
};

class RecordPairing {
  public:
    RecordPairing(GameStore store, ReplayStore storeReplay);

    // Whether replays are stored at all: one handed over to a pairing
    // without a replay store is to be dropped, not stored.
    bool keepsReplays() const { return static_cast<bool>(storeReplay_); }

    StoringAnswers store(const effect::GameEnded& ended);
    // Only when keepsReplays.
    StoringAnswers store(const RecordedReplay& replay);
    // At the end: the record still waiting for a replay, stored unnamed.
    StoringAnswers storeWaitingRecord();

  private:
    void storeWaitingRecordInto(StoringAnswers& answers);

    const GameStore store_;
    const ReplayStore storeReplay_;
    std::optional<effect::GameEnded> recordWaiting_;
    // The last replay stored, whose record may follow.
    std::optional<StoredReplay> lastReplay_;
};
