/*
 * Drives the game's timers and input handlers from a log on simulated time, without waiting on a
 * real clock. Each step moves the tick on by a plain round, a late round or a rest, then feeds in
 * the inputs stamped with the tick reached. Pieces that lock on the way call back into checkLock,
 * which consumes the recorded lock events, so the position in the log is shared between the
 * stepping code and that callback. Every ending goes through stop.
 */
#include "game/replay/replay_playback.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <utility>

#include "game/game_lock.h"
#include "game/game_state.h"
#include "game/keyboard.h"
#include "game/piece_lifecycle.h"
#include "game/play_session.h"
#include "game/replay/replay_recorder.h"
#include "game/timer_thread.h"

namespace {

// Markers change how the tick moves, so step consumes them and applyInputsOfTick leaves them
// alone.
bool isMarker(ReplayEventKind kind) {
    return kind == ReplayEventKind::lateRound || kind == ReplayEventKind::rest;
}

bool isFlag(std::int32_t value) {
    return value == 0 || value == 1;
}

bool knownValue(const ReplayEvent& event) {
    switch (event.kind) {
        case ReplayEventKind::keyDown:
        case ReplayEventKind::keyUp:
            return event.value >= 0 && event.value < kKeyCodeCount;
        case ReplayEventKind::panel:
        case ReplayEventKind::sound:
            return isFlag(event.value);
        case ReplayEventKind::screen:
            return event.value >= static_cast<std::int32_t>(ShellScreen::none) &&
                   event.value <= static_cast<std::int32_t>(ShellScreen::settings);
        case ReplayEventKind::focusGained:
        case ReplayEventKind::focusLost:
            return event.value == 0;
        // A marker spans at least one tick. markerActsNow relies on this when it casts the value
        // to unsigned, where a negative one would become huge.
        case ReplayEventKind::lateRound:
        case ReplayEventKind::rest:
            return event.value >= 1;
        // A checksum may have any bit pattern, negative as a signed value included.
        case ReplayEventKind::lock:
            return true;
    }
    return false;
}

// Must pass before setHeldKeys runs, which uses the key codes as array indexes.
bool knownStart(const ReplayStart& start) {
    const bool knownKeys = std::all_of(start.heldKeys.begin(), start.heldKeys.end(),
                                       [](int key) { return key >= 0 && key < kKeyCodeCount; });
    return knownKeys && start.level >= kFirstStartingLevel && start.level <= kLastStartingLevel &&
           start.timerPhase < kTimerPeriodTicks &&
           (start.mode == GameMode::Classic || start.mode == GameMode::Challenge) &&
           start.shellScreen <= ShellScreen::settings;
}

void setHeldKeys(const std::vector<int>& keys) {
    // Keys held in the live game must not carry over into the recorded one.
    gameState.keyState.fill(false);
    for (const int key : keys) {
        gameState.keyState[static_cast<std::size_t>(key)] = true;
    }
}

void setStartFields(const ReplayStart& start) {
    gameState.challengeMode = start.mode == GameMode::Challenge;
    gameState.menuVisible = start.menuVisible;
    gameState.menuSelection = start.menuSelection;
    gameState.helpVisible = start.helpVisible;
    gameState.stackVisible = start.stackVisible;
    gameState.unfocused = start.unfocused;
    gameState.soundOn = start.soundOn;
    gameState.sceneSpin = start.scene.spin;
    gameState.helpColour = start.scene.helpColour;
    gameState.helpAngles = start.scene.helpAngles;
    gameState.helpTargets = start.scene.helpTargets;
    gameState.helpShape = start.scene.helpShape;
    gameState.menuBlink = start.scene.menuBlink;
    playSession.panelVisible = start.panelVisible;
    playSession.classicView = start.classicView;
    playSession.shellScreen = start.shellScreen;
}

}  // namespace

ReplayPlayback::ReplayPlayback(ReplayLog log)
    : log_(std::move(log)), scheduler_(gameTimers(), TimerClock::time_point{}) {
    // Comes before newGameFrom in setStart: a new game ends the current recording as left, which
    // would cut the live one short.
    suspendReplayRecording();
    setLockCheck([this](std::uint32_t checksum) { checkLock(checksum); });
    setStart();
}

ReplayPlayback::~ReplayPlayback() {
    // The check captures this, so it is removed before the object goes. setLockCheck takes the
    // game lock, under which locks are reported, so no check is still running when it returns.
    setLockCheck({});
    resumeReplayRecording();
}

void ReplayPlayback::setStart() {
    const ReplayStart& start = log_.start;
    if (!knownStart(start)) {
        stop(ReplayFault::valueUnknown);
        return;
    }
    if (log_.result.tick > kLongestReplayTicks) {
        stop(ReplayFault::tooLong);
        return;
    }
    {
        const std::lock_guard lock(gameMutex());
        setHeldKeys(start.heldKeys);
        newGameFrom(start.seed, start.level);
        // After newGameFrom, because the recorder takes these fields as the handler that started
        // the game left them.
        setStartFields(start);
        gameNumber_ = playSession.gameNumber;
        // Kept so that a quit already pending does not count as the recorded game being left; only
        // a change does.
        quitAtStart_ = gameState.quitRequested;
        // The timers stand as after the round of tick 0, in the recorded phase.
        scheduler_.skipOverdue(scheduler_.startOfSlot(start.timerPhase + 1));
        lookAtGame();
    }
    // Inputs of tick 0 act before the first round. Called outside the block above, since it takes
    // the game lock itself.
    applyInputsOfTick();
}

// May end beyond the tick asked for, as a marker moves several ticks in one step: from tick 5, a
// late round stamped 8 with value 2 goes straight to 8.
void ReplayPlayback::advanceTo(std::uint64_t tick) {
    while (!finished_ && tick_ < tick) {
        step();
    }
}

void ReplayPlayback::runToEnd() {
    // This target is not reached in practice: the recorded end, at most kLongestReplayTicks,
    // finishes the playback first.
    advanceTo(std::numeric_limits<std::uint64_t>::max());
}

bool ReplayPlayback::matchesLog() const {
    // A game over before the recorded tick with no events left raises no fault; comparing the
    // results, tick included, is what catches it.
    return finished_ && fault_ == ReplayFault::none && nextEvent_ == log_.events.size() &&
           reached_ == log_.result;
}

// The pointer stays valid after nextEvent_ moves on, because the log's events are not changed
// during playback.
const ReplayEvent* ReplayPlayback::nextEvent() const {
    return nextEvent_ < log_.events.size() ? &log_.events[nextEvent_] : nullptr;
}

void ReplayPlayback::step() {
    const ReplayEvent* next = nextEvent();
    if (next != nullptr && isMarker(next->kind) && markerActsNow(*next)) {
        // Consumed before the round runs, so that a piece locking in it finds its recorded lock
        // next in the log.
        ++nextEvent_;
        if (next->kind == ReplayEventKind::rest) {
            restUntil(next->tick);
        } else {
            runRoundAt(next->tick);
        }
    } else if (!finished_) {
        runRoundAt(tick_ + 1);
    }
    if (!finished_) {
        applyInputsOfTick();
    }
}

// A late round stands in for the round due after the current tick, a rest
// begins at the current tick; a marker that cannot be reached so is a fault.
bool ReplayPlayback::markerActsNow(const ReplayEvent& marker) {
    if (!knownValue(marker)) {
        stop(ReplayFault::valueUnknown);
        return false;
    }
    const auto span = static_cast<std::uint64_t>(marker.value);
    const bool late = marker.kind == ReplayEventKind::lateRound;
    // At tick 10, a late round of 3 must be stamped 14 (14 - 3 = 11, the round that was due), and
    // a rest of 50 must be stamped 60 (60 - 50 = 10).
    const std::uint64_t from = late ? tick_ + 1 : tick_;
    // The first test keeps the unsigned subtraction from wrapping round.
    if (marker.tick < span || marker.tick - span < from) {
        stop(ReplayFault::eventOutOfOrder);
        return false;
    }
    // The marker's turn is still ahead: no fault, and step runs a plain round.
    if (marker.tick - span > from) {
        return false;
    }
    if (marker.tick > log_.result.tick) {
        stop(ReplayFault::eventPastEnd);
        return false;
    }
    return true;
}

// With the game lock held, as a piece locks: the next event must be the
// recorded lock of this tick, with the same board.
void ReplayPlayback::checkLock(std::uint32_t checksum) {
    // One round can lock again after a fault has ended the playback.
    if (finished_) {
        return;
    }
    const ReplayEvent* next = nextEvent();
    if (next == nullptr || next->kind != ReplayEventKind::lock || next->tick != tick_) {
        stop(ReplayFault::lockElsewhere);
        return;
    }
    ++nextEvent_;
    if (static_cast<std::uint32_t>(next->value) != checksum) {
        stop(ReplayFault::boardDiffers);
    }
}

void ReplayPlayback::runRoundAt(std::uint64_t tick) {
    // Set before the timers run, because checkLock compares a lock's tick with it.
    tick_ = tick;
    const std::lock_guard lock(gameMutex());
    scheduler_.runDue(scheduler_.startOfSlot(log_.start.timerPhase + tick));
    lookAtGame();
}

void ReplayPlayback::restUntil(std::uint64_t tick) {
    tick_ = tick;
    const std::lock_guard lock(gameMutex());
    // One slot further than the rest's last tick, so the dropped rounds do not run afterwards.
    // With phase 5, a rest up to tick 60 skips to slot 66, which is where the round of tick 61
    // falls.
    scheduler_.skipOverdue(scheduler_.startOfSlot(log_.start.timerPhase + tick + 1));
    lookAtGame();
}

void ReplayPlayback::applyInputsOfTick() {
    for (const ReplayEvent* next = nextEvent(); !finished_ && next != nullptr; next = nextEvent()) {
        // A recorded lock follows the round or the input that made it: one
        // still waiting here did not come.
        if (next->kind == ReplayEventKind::lock && next->tick <= tick_) {
            stop(ReplayFault::lockElsewhere);
            return;
        }
        if (next->tick < tick_) {
            stop(ReplayFault::eventOutOfOrder);
            return;
        }
        // Later events wait for their tick; a marker waits for the next step even when it is
        // stamped with this one.
        if (next->tick > tick_ || isMarker(next->kind)) {
            break;
        }
        if (!knownValue(*next)) {
            stop(ReplayFault::valueUnknown);
            return;
        }
        // Moved on before the handler runs, since an input that locks a piece makes checkLock look
        // for the lock event right behind it.
        ++nextEvent_;
        applyInput(*next);
        const std::lock_guard lock(gameMutex());
        lookAtGame();
    }
    // Tested after the loop, so inputs stamped with the last tick still act.
    if (!finished_ && tick_ >= log_.result.tick) {
        stopAtEnd();
    }
}

void ReplayPlayback::applyInput(const ReplayEvent& event) {
    switch (event.kind) {
        case ReplayEventKind::keyDown:
            onKeyDown(event.value);
            break;
        case ReplayEventKind::keyUp:
            onKeyUp(event.value);
            break;
        case ReplayEventKind::focusGained:
            onFocusGained();
            break;
        case ReplayEventKind::focusLost:
            onFocusLost();
            break;
        case ReplayEventKind::panel:
            setPanelVisible(event.value == 1);
            break;
        case ReplayEventKind::sound:
            setSoundOn(event.value == 1);
            break;
        case ReplayEventKind::screen:
            setShellScreen(static_cast<ShellScreen>(event.value));
            break;
        // Consumed elsewhere: markers by step, locks by checkLock.
        case ReplayEventKind::lateRound:
        case ReplayEventKind::rest:
        case ReplayEventKind::lock:
            break;
    }
}

// With the game lock held: the result so far, and whether the game ended.
void ReplayPlayback::lookAtGame() {
    // Filled in before the tests below, so reached_ also holds the final standing when one of them
    // stops the playback.
    reached_.end = playSession.gameEnded ? ReplayEnd::gameOver : ReplayEnd::left;
    reached_.tick = tick_;
    reached_.mode = gameState.challengeMode ? GameMode::Challenge : GameMode::Classic;
    reached_.rows = gameState.linesCleared;
    reached_.level = gameState.level;
    reached_.pieces = playSession.piecesPlaced;
    reached_.playMilliseconds = playSession.playMilliseconds;
    // Tested before the game over, so leaving the game counts as a fault even if the game has also
    // ended.
    if (playSession.gameNumber != gameNumber_ || gameState.quitRequested != quitAtStart_) {
        stop(ReplayFault::gameLeft);
    } else if (playSession.gameEnded) {
        stopAtEnd();
    }
}

void ReplayPlayback::stopAtEnd() {
    // Events left over at the end mean that the log goes on past it.
    stop(nextEvent_ < log_.events.size() ? ReplayFault::eventPastEnd : ReplayFault::none);
}

void ReplayPlayback::stop(ReplayFault fault) {
    finished_ = true;
    // The first fault stands: after a differing board, lookAtGame still runs for the same round
    // and may call stop again.
    if (fault_ == ReplayFault::none) {
        fault_ = fault;
    }
}
