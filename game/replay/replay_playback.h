// A recorded game played again through the game's own handlers and timers:
// the game set to the recorded start, then round by round the timers' due
// ticks and, after the round of tick T, the inputs stamped T, until the
// recorded end. Runs as fast as it is driven: to the end at once for a
// proof, or tick by tick from a thread that paces it for watching, with
// the effects going to the installed sink. Every lock is held against the
// recorded one: its tick and its board. Used from one thread; each step
// takes the game lock.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/replay/replay_log.h"
#include "game/tick_scheduler.h"

// Why a playback stopped short of the log: what no recording holds.
enum class ReplayFault : std::uint8_t {
    none,
    eventPastEnd,     // an event or marker after the recorded end
    eventOutOfOrder,  // a tick that goes down, or a marker that does not move on
    valueUnknown,     // a start field or an event value the game does not know
    tooLong,          // an end beyond the longest game a recording holds
    gameLeft,         // an input started a new game or chose the Exit
    boardDiffers,     // a lock left another board than the recorded one
    lockElsewhere,    // a lock where none is recorded, or none where one is
};

class ReplayPlayback {
  public:
    // Sets the live game's recording aside (replay_recorder.h) and sets the
    // game to the log's start. The recording goes on where it stood once
    // the playback is destroyed and the live game is back.
    explicit ReplayPlayback(ReplayLog log);
    ~ReplayPlayback();
    ReplayPlayback(const ReplayPlayback&) = delete;
    ReplayPlayback& operator=(const ReplayPlayback&) = delete;

    // Plays until `tick` has been reached, its inputs applied, or the
    // playback has finished.
    void advanceTo(std::uint64_t tick);
    void runToEnd();

    // At the recorded end, at a game over, or at a fault.
    bool finished() const { return finished_; }
    std::uint64_t tick() const { return tick_; }
    ReplayFault fault() const { return fault_; }
    // Where the game stands as the playback reached it; an end of gameOver
    // once the game ended, of left otherwise.
    const ReplayResult& reached() const { return reached_; }
    const ReplayLog& log() const { return log_; }
    // Finished without a fault, every event played, the same result.
    bool matchesLog() const;

  private:
    void setStart();
    void step();
    bool markerActsNow(const ReplayEvent& marker);
    void checkLock(std::uint32_t checksum);
    void runRoundAt(std::uint64_t tick);
    void restUntil(std::uint64_t tick);
    void applyInputsOfTick();
    void applyInput(const ReplayEvent& event);
    void lookAtGame();
    void stop(ReplayFault fault);
    void stopAtEnd();
    const ReplayEvent* nextEvent() const;

    ReplayLog log_;
    TickScheduler scheduler_;
    std::size_t nextEvent_ = 0;
    std::uint64_t tick_ = 0;
    std::uint32_t gameNumber_ = 0;
    bool quitAtStart_ = false;
    bool finished_ = false;
    ReplayFault fault_ = ReplayFault::none;
    ReplayResult reached_;
};
