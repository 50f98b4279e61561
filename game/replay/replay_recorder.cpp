#include "game/replay/replay_recorder.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "game/effect_sink.h"
#include "game/game_lock.h"
#include "game/game_state.h"
#include "game/play_session.h"
#include "game/replay/lock_checksum.h"

namespace {

struct Recording {
    std::uint32_t seed = 0;
    std::uint32_t gameNumber = 0;
    // The slot of tick 0, known from the first round of the timer loop.
    std::optional<std::uint64_t> startSlot;
    bool startTaken = false;
    // The last event is the input whose handler runs now.
    bool inputOpen = false;
    ReplayLog log;
};

// Guarded by the game lock, like gameState.
bool recordingOn = false;
std::optional<Recording> current;
// The timers stand as after a round in this slot; unknown before the timer
// loop's first round.
std::optional<std::uint64_t> settledSlot;
// Between two loops a game's ticks count from the next loop's first round.
bool loopRunning = false;
std::function<void(std::uint32_t)> lockCheck;

// The live recording while a recorded game is played back.
struct SetAside {
    bool recordingOn = false;
    std::optional<Recording> current;
};
std::optional<SetAside> setAside;

GameMode modeNow() {
    return gameState.challengeMode ? GameMode::Challenge : GameMode::Classic;
}

std::vector<int> heldKeys() {
    std::vector<int> held;
    for (int key = 0; key < kKeyCodeCount; ++key) {
        if (gameState.keyState[static_cast<std::size_t>(key)]) {
            held.push_back(key);
        }
    }
    return held;
}

ReplayScene sceneNow() {
    return {gameState.sceneSpin,   gameState.helpColour, gameState.helpAngles,
            gameState.helpTargets, gameState.helpShape,  gameState.menuBlink};
}

ReplayStart startNow(const Recording& recording) {
    ReplayStart start;
    start.mode = modeNow();
    start.level = gameState.level;
    start.seed = recording.seed;
    start.timerPhase =
        static_cast<std::uint32_t>(recording.startSlot.value_or(0) % kTimerPeriodTicks);
    start.menuVisible = gameState.menuVisible;
    start.menuSelection = gameState.menuSelection;
    start.helpVisible = gameState.helpVisible;
    start.stackVisible = gameState.stackVisible;
    start.unfocused = gameState.unfocused;
    start.soundOn = gameState.soundOn;
    start.panelVisible = playSession.panelVisible;
    start.classicView = playSession.classicView;
    start.shellScreen = playSession.shellScreen;
    start.heldKeys = heldKeys();
    start.scene = sceneNow();
    return start;
}

std::uint64_t tickNow(const Recording& recording) {
    if (!recording.startSlot || !settledSlot) {
        return 0;
    }
    return *settledSlot - std::min(*settledSlot, *recording.startSlot);
}

// An observation point: the first after the handler that started the game
// finished takes its start, as that handler left it.
void takeStartIfDue() {
    if (!current) {
        return;
    }
    if (!current->startSlot && settledSlot) {
        if (loopRunning) {
            current->startSlot = settledSlot;
        }
        current->log.start.timerPhase =
            static_cast<std::uint32_t>(*settledSlot % kTimerPeriodTicks);
    }
    if (!current->startTaken) {
        current->log.start = startNow(*current);
        current->startTaken = true;
    }
}

void append(ReplayEventKind kind, std::int32_t value) {
    current->log.events.push_back({tickNow(*current), kind, value});
}

ReplayResult resultNow(ReplayEnd end) {
    ReplayResult result;
    result.end = end;
    result.tick = tickNow(*current);
    result.mode = modeNow();
    result.rows = gameState.linesCleared;
    result.level = gameState.level;
    result.pieces = playSession.piecesPlaced;
    result.playMilliseconds = playSession.playMilliseconds;
    return result;
}

void finish(ReplayEnd end) {
    if (!current) {
        return;
    }
    takeStartIfDue();
    if (end == ReplayEnd::left && current->inputOpen) {
        current->log.events.pop_back();
    }
    current->log.result = resultNow(end);
    // A game left before its first piece locked, as the one behind the
    // menu at start-up mostly is, holds nothing to watch or prove.
    if (end == ReplayEnd::left && current->log.result.pieces == 0) {
        current.reset();
        return;
    }
    const std::uint32_t gameNumber = current->gameNumber;
    auto log = std::make_shared<const ReplayLog>(std::move(current->log));
    current.reset();
    reportEffect(effect::ReplayRecorded{gameNumber, std::move(log)});
}

// Moves the timers' standing to `slot`, and answers whether a recording
// goes on: one that would grow past the longest a recording holds is left
// at the tick before.
bool settleAt(std::uint64_t slot) {
    const std::optional<std::uint64_t> before = settledSlot;
    settledSlot = slot;
    if (!current || tickNow(*current) <= kLongestReplayTicks) {
        return current.has_value();
    }
    settledSlot = before;
    finish(ReplayEnd::left);
    settledSlot = slot;
    return false;
}

bool isKeyEvent(ReplayEventKind kind) {
    return kind == ReplayEventKind::keyDown || kind == ReplayEventKind::keyUp;
}

bool isRecordable(ReplayEventKind kind, std::int32_t value) {
    return !isKeyEvent(kind) || (value >= 0 && value < kKeyCodeCount);
}

}  // namespace

void beginReplayRecording() {
    const std::lock_guard lock(gameMutex());
    recordingOn = true;
}

void endReplayRecording() {
    const std::lock_guard lock(gameMutex());
    finish(ReplayEnd::left);
    recordingOn = false;
}

bool replayRecordingOn() {
    const std::lock_guard lock(gameMutex());
    return recordingOn;
}

void suspendReplayRecording() {
    const std::lock_guard lock(gameMutex());
    setAside = SetAside{recordingOn, std::move(current)};
    current.reset();
    recordingOn = false;
}

void resumeReplayRecording() {
    const std::lock_guard lock(gameMutex());
    if (!setAside) {
        return;
    }
    recordingOn = setAside->recordingOn;
    current = std::move(setAside->current);
    setAside.reset();
}

void recordNewGame(std::uint32_t seed) {
    finish(ReplayEnd::left);
    if (!recordingOn) {
        return;
    }
    current.emplace();
    current->seed = seed;
    if (loopRunning) {
        current->startSlot = settledSlot;
    }
    // startSessionGame, later in newGame, raises the number by one.
    current->gameNumber = playSession.gameNumber + 1;
}

void recordGameLeft() {
    finish(ReplayEnd::left);
}

void recordGameOver() {
    finish(ReplayEnd::gameOver);
}

void recordLock() {
    const std::uint32_t checksum = lockChecksum(gameState.board, gameState.linesCleared);
    if (lockCheck) {
        lockCheck(checksum);
    }
    if (current) {
        takeStartIfDue();
        append(ReplayEventKind::lock, static_cast<std::int32_t>(checksum));
    }
}

void setLockCheck(std::function<void(std::uint32_t)> check) {
    const std::lock_guard lock(gameMutex());
    lockCheck = std::move(check);
}

RecordedInput::RecordedInput(ReplayEventKind kind, std::int32_t value) {
    takeStartIfDue();
    if (current && isRecordable(kind, value)) {
        append(kind, value);
        current->inputOpen = true;
    }
}

RecordedInput::~RecordedInput() {
    if (current) {
        current->inputOpen = false;
    }
}

void recordTimerLoopStart() {
    if (current && current->startSlot) {
        finish(ReplayEnd::left);
    }
    settledSlot.reset();
    loopRunning = true;
}

void recordTimerLoopEnd() {
    loopRunning = false;
}

void recordRound(std::uint64_t slot, std::uint64_t dueSlot) {
    settledSlot = dueSlot - std::min<std::uint64_t>(dueSlot, 1);
    takeStartIfDue();
    if (slot < dueSlot) {
        return;
    }
    if (settleAt(slot) && slot > dueSlot) {
        append(ReplayEventKind::lateRound, static_cast<std::int32_t>(slot - dueSlot));
    }
}

void recordRestEnd(std::uint64_t newSettledSlot) {
    takeStartIfDue();
    const std::uint64_t before = settledSlot.value_or(newSettledSlot);
    if (newSettledSlot <= before) {
        settledSlot = newSettledSlot;
        return;
    }
    if (settleAt(newSettledSlot)) {
        append(ReplayEventKind::rest, static_cast<std::int32_t>(newSettledSlot - before));
    }
}
