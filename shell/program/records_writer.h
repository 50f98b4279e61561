// The records written off the drawing thread: each game that ended by game
// over is handed to a thread of its own, which stores the games one at a
// time, in the order they were handed over, and posts what storing each
// gave for the main loop to pick up. Neither the game lock, nor the timer
// thread, nor the drawing thread ever waits on the records file.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/effect_sink.h"
#include "game/game_records.h"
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

class RecordsWriter {
  public:
    // Starts the thread. It stores each game handed over with `store`, then
    // posts the answer and calls `answered` (the main loop's wake-up).
    RecordsWriter(GameStore store, std::function<void()> answered);
    // Finishes, as finish does.
    ~RecordsWriter();

    RecordsWriter(const RecordsWriter&) = delete;
    RecordsWriter& operator=(const RecordsWriter&) = delete;

    // Queues the game for the thread and returns without waiting for any
    // store: callable from any thread, with the game lock held. No game
    // may be handed over once the intake has ended.
    void handOver(const effect::GameEnded& ended);

    // The answers posted since the last call, in the order their games were
    // handed over.
    std::vector<StoredGame> takeAnswers();

    // Ends the intake: the thread ends once every game handed over is
    // stored. Returns at once.
    void endIntake();

    // Ends the intake and waits for the thread to end: for the store in
    // progress and for every game waiting. Their answers can still be taken.
    void finish();

  private:
    void storeHandedOverGames();

    const GameStore store_;
    const std::function<void()> answered_;
    std::mutex mutex_;
    std::condition_variable handedOver_;
    std::deque<effect::GameEnded> waiting_;
    std::vector<StoredGame> answers_;
    bool intakeEnded_ = false;
    std::thread thread_;
};
