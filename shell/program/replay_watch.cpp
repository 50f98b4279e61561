/*
 * Runs a replay on the game's own globals while the live game waits. The main thread owns the
 * watch: startWatching makes it, takeWatchKey and advanceWatching drive its pace and playback, and
 * stopWatching takes it down in the reverse order. Other threads see just the atomic flag and the
 * view, a copy that showView publishes under a mutex after each change.
 */
#include "shell/program/replay_watch.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

#include "game/keyboard.h"
#include "game/play_session.h"
#include "game/quit_signal.h"
#include "game/replay/live_game_aside.h"
#include "game/replay/replay_playback.h"
#include "game/timer_thread.h"
#include "game/virtual_keys.h"
#include "shell/replay/replay_pace.h"
#include "shell/texts/interface_texts.h"

namespace {

// Made once the timer loop is held, so that no round falls between the copy
// of the live game and the playback's start.
struct Watch {
    Watch(ReplayLog log, bool digestMatches, WatchEnd whenEnded, std::uint64_t now)
        : playback(std::move(log)), pace(now), changed(!digestMatches), end(whenEnded) {}

    // Members are built in the order declared, so the live game is copied here before the playback
    // below takes over the globals.
    LiveGameAside aside;
    ReplayPlayback playback;
    ReplayPace pace;
    bool changed;
    WatchEnd end;
    std::optional<bool> focused;
};

// Main thread.
std::unique_ptr<Watch> watch;

// Kept apart from the watch pointer, which other threads may not read.
std::atomic<bool> watching{false};
// Read by whichever thread pictures a frame.
std::mutex viewMutex;
std::optional<ReplayWatchView> view;

void showView() {
    const std::lock_guard lock(viewMutex);
    view = ReplayWatchView{watch->playback.tick(), watch->pace.speed(), watch->pace.paused(),
                           watch->playback.finished(), watch->changed};
}

// The speed of keys 1 to 4.
std::optional<int> speedOfKey(int physicalKey) {
    switch (physicalKey) {
        case '1':
            return 1;
        case '2':
            return 2;
        case '3':
            return 4;
        case '4':
            return 8;
        default:
            return std::nullopt;
    }
}

}  // namespace

void startWatching(ReplayLog log, bool digestMatches, WatchEnd end, std::uint64_t nowMicroseconds) {
    if (watch) {
        return;
    }
    // The timer loop must be held first: a round run during the construction below would change
    // the globals being copied.
    holdTimerLoop();
    watching = true;
    watch = std::make_unique<Watch>(std::move(log), digestMatches, end, nowMicroseconds);
    // The replay's rows and time stand beside it whatever its panel was.
    setPanelVisible(true);
    showView();
}

bool watchingReplay() {
    return watching;
}

void takeWatchKey(int physicalKey, bool pauseKey, std::uint64_t nowMicroseconds) {
    if (!watch) {
        return;
    }
    // Tested before the other keys, so that after the end even P or 1 to 4 closes the replay.
    if (physicalKey == vk::Escape || watch->playback.finished()) {
        stopWatching();
        return;
    }
    if (physicalKey == vk::letter('P') || pauseKey) {
        watch->pace.togglePause(nowMicroseconds);
    } else if (const std::optional<int> speed = speedOfKey(physicalKey)) {
        watch->pace.setSpeed(*speed, nowMicroseconds);
    }
    showView();
}

void noteWatchFocus(bool focused) {
    if (watch) {
        watch->focused = focused;
    }
}

std::optional<std::uint64_t> advanceWatching(std::uint64_t nowMicroseconds) {
    if (!watch || watch->playback.finished()) {
        return std::nullopt;
    }
    // The pace turns clock time into a tick, and the playback catches up to it, however many ticks
    // have passed since the last call.
    watch->playback.advanceTo(watch->pace.tickAt(nowMicroseconds));
    showView();
    // Checked again because this very advance may have reached the end; the view already says so,
    // and no further wake-up is needed.
    if (watch->playback.finished()) {
        return std::nullopt;
    }
    return watch->pace.nextTickDue(nowMicroseconds);
}

void stopWatching() {
    if (!watch) {
        return;
    }
    // Copied out first, since the reset destroys the watch that holds them.
    const WatchEnd end = watch->end;
    const std::optional<bool> focused = watch->focused;
    const LiveGameAside aside = watch->aside;
    // The playback puts the live recording back as it goes.
    watch.reset();
    aside.restore();
    {
        const std::lock_guard lock(viewMutex);
        view.reset();
    }
    // Cleared before the timers go on: a live round run with the flag still set would count as
    // watched, and its records would not be kept.
    watching = false;
    releaseTimerLoop();
    // Just the last focus change is replayed, and none when the focus never changed; it waits
    // until here so that it acts on the live game and not on the replay's.
    if (focused) {
        *focused ? onFocusGained() : onFocusLost();
    }
    if (end == WatchEnd::quit) {
        requestQuit();
    }
}

std::optional<ReplayWatchView> replayWatchView() {
    const std::lock_guard lock(viewMutex);
    return view;
}

std::vector<std::u16string> replayWatchLines() {
    // One copy serves all the lines, so they agree even if the main thread publishes a new view
    // meanwhile.
    const std::optional<ReplayWatchView> shown = replayWatchView();
    if (!shown) {
        return {};
    }
    const std::string speed = std::to_string(shown->speed);
    std::vector<std::u16string> lines;
    if (shown->ended) {
        lines.push_back(drawnText(Text::ReplayEnded));
    } else {
        lines.push_back(drawnText(shown->paused ? Text::ReplayPaused : Text::ReplayPlaying,
                                  {{"speed", speed}}));
        lines.push_back(drawnText(Text::ReplayKeys));
    }
    if (shown->changed) {
        lines.push_back(drawnText(Text::ReplayChanged));
    }
    return lines;
}
