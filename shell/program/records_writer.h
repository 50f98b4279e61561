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
#include <mutex>
#include <thread>
#include <variant>
#include <vector>

#include "game/effect_sink.h"
#include "shell/program/record_pairing.h"
#include "shell/program/stored_games.h"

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
    // Posts what storing gave and wakes the main loop, when it gave any.
    void post(StoringAnswers answers);

    // Used without the writer's lock, by the one that stores.
    RecordPairing pairing_;
    const std::function<void()> answered_;
    std::mutex mutex_;
    std::condition_variable handedOver_;
    std::deque<HandedOver> waiting_;
    std::vector<StoredGame> answers_;
    std::vector<StoredReplay> replayAnswers_;
    bool intakeEnded_ = false;
    std::thread thread_;
};
