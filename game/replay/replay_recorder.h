// The recording of every game as the logic plays it (replay_log.h): its
// start as the handler that began it left it, each input with the tick it
// acted on, the rounds of the timer loop that did not come at their time,
// and its end. Off until the shell begins it; each recording, once whole,
// goes to the effect sink as effect::ReplayRecorded.
#pragma once

#include <cstdint>
#include <functional>

#include "game/replay/replay_log.h"

// For the shell and the playback; each takes the game lock.

// Records every game that starts from now on.
void beginReplayRecording();

// Ends the recording of the current game, as left, and records no game
// after it: at the end of the program once the timer thread has stopped,
// and before a recorded game is played back.
void endReplayRecording();

bool replayRecordingOn();

// Sets the live game's recording aside, and records nothing, until
// resumeReplayRecording puts it back as it was: while a recorded game is
// played back on the same globals, the live one goes on being recorded
// once it is restored. One recording at a time is set aside.
void suspendReplayRecording();
void resumeReplayRecording();

// The hooks of the game logic, each called with the game lock held.

// From newGame, before it resets anything: the game before it is left,
// and the new game is recorded from the next observation point (the next
// input or round) on, while recording is on.
void recordNewGame(std::uint32_t seed);

// The menu's Exit: the game is left without the input that chose it.
void recordGameLeft();

// Right after effect::GameEnded: the game's first game over ends it.
void recordGameOver();

// After every lock, its full rows cleared, before the next piece enters:
// the lock's checkpoint, the board's checksum at this tick.
void recordLock();

// For the playback: called with the board's checksum at every lock, with
// the game lock held, while set; an empty function stops it. Takes the
// game lock.
void setLockCheck(std::function<void(std::uint32_t)> check);

// One input, recorded as its handler begins and open until it returns: a
// new game or the Exit chosen by it leaves the game before it without it.
// A key code outside 0..255 is not recorded.
class RecordedInput {
  public:
    RecordedInput(ReplayEventKind kind, std::int32_t value);
    ~RecordedInput();
    RecordedInput(const RecordedInput&) = delete;
    RecordedInput& operator=(const RecordedInput&) = delete;
};

// From the timer loop, which counts its rounds in 10 ms slots from its start.
// A new loop: its slots start over, so a recording whose ticks count the
// slots of an earlier loop is left.
void recordTimerLoopStart();
// The loop has ended: until the next one starts, a new game counts its
// ticks from that loop's first round.
void recordTimerLoopEnd();
// Before the round in `slot` runs, the timers' next tick falling due in
// `dueSlot`: a round after its due slot is late.
void recordRound(std::uint64_t slot, std::uint64_t dueSlot);
// After a rest dropped the ticks due, the timers standing as after a round
// in `settledSlot`.
void recordRestEnd(std::uint64_t settledSlot);
