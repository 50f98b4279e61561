// The records and replays written off the drawing thread: each game that
// ended by game over, and each game's replay, is handed to a thread of its
// own, which stores them one at a time, in the order they were handed over,
// and posts what storing each gave for the main loop to pick up. Neither
// the game lock, nor the timer thread, nor the drawing thread ever waits on
// the records file or the replays folder.
//
// A game over's record names its replay. The game hands the two over at
// the same moment, in either order: a replay stored first gives its name to
// the record of its game that follows; a record handed over first waits
// for the next thing handed over, which is its game's replay, and is
// stored without a name only when something else comes first, or nothing
// more before the end.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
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

// Stores one ended game; runs on the writer's thread.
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

// Stores one replay; runs on the writer's thread.
using ReplayStore = std::function<StoredReplay(const RecordedReplay& replay)>;

class RecordsWriter {
  public:
    // Starts the thread. It stores each game handed over with `store` and
    // each replay with `storeReplay`, then posts the answer and calls
    // `answered` (the main loop's wake-up). Without a replay store a
    // replay handed over is dropped, and no record waits for one.
    RecordsWriter(GameStore store, std::function<void()> answered, ReplayStore storeReplay = {});
    // Finishes, as finish does.
    ~RecordsWriter();

    RecordsWriter(const RecordsWriter&) = delete;
    RecordsWriter& operator=(const RecordsWriter&) = delete;

    // Queues the game for the thread and returns without waiting for any
    // store: callable from any thread, with the game lock held. No game
    // may be handed over once the intake has ended.
    void handOver(const effect::GameEnded& ended);
    // Queues the replay as handOver queues a game.
    void handOver(RecordedReplay replay);

    // The answers posted since the last call, in the order their games were
    // handed over.
    std::vector<StoredGame> takeAnswers();
    // The answers for the replays, as takeAnswers.
    std::vector<StoredReplay> takeReplayAnswers();

    // Ends the intake: the thread ends once every game handed over is
    // stored. Returns at once.
    void endIntake();

    // Ends the intake and waits for the thread to end: for the store in
    // progress and for every game waiting. Their answers can still be taken.
    void finish();

  private:
    using HandedOver = std::variant<effect::GameEnded, RecordedReplay>;

    void storeHandedOverGames();
    // Store on the writer's thread, without the writer's lock.
    void store(const effect::GameEnded& ended);
    void store(const RecordedReplay& replay);
    void storeWaitingRecord();
    void answer(StoredGame stored);

    const GameStore store_;
    const std::function<void()> answered_;
    const ReplayStore storeReplay_;
    // The writer's thread's own: a game over waiting for its replay, and
    // the last replay stored, whose record may follow.
    std::optional<effect::GameEnded> recordWaiting_;
    std::optional<StoredReplay> lastReplay_;
    std::mutex mutex_;
    std::condition_variable handedOver_;
    std::deque<HandedOver> waiting_;
    std::vector<StoredGame> answers_;
    std::vector<StoredReplay> replayAnswers_;
    bool intakeEnded_ = false;
    std::thread thread_;
};
