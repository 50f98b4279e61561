#include "shell/program/page_loop.h"

#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>

#include "game/animation_ticks.h"
#include "game/game_lock.h"
#include "game/game_state.h"
#include "game/quit_signal.h"
#include "game/replay/replay_recorder.h"
#include "game/timer_thread.h"
#include "shell/frame/frame_dirty.h"
#include "shell/frame/frame_picture.h"
#include "shell/frame/scene.h"
#include "shell/platform/platform.h"
#include "shell/program/main_loop.h"
#include "shell/program/overlay_screens.h"
#include "shell/program/player_facts.h"
#include "shell/program/record_keeper.h"
#include "shell/program/replay_keeper.h"

namespace {

// A page that was hidden gets no frames; when it comes back, the ticks of
// at most this long are run one by one, and the timers skip the rest as a
// late timer thread would.
constexpr std::chrono::milliseconds kLongestCatchUp{250};

struct PageLoop {
    RecordsWriter* records = nullptr;
    void (*ended)() = nullptr;
    std::optional<TickScheduler> scheduler;
    std::uint64_t framesDrawn = 0;
};

PageLoop loop;

EM_JS(void, announceFrame, (double framesDrawn), {
    window.calvexFrames = framesDrawn;
    if (!window.calvexReady) {
        window.calvexFirstFrameAt = performance.now();
        window.calvexReady = true;
        console.log("calvex: first frame drawn");
    }
});

void takeEvents() {
    platform::Event event;
    while (platform::pollEvent(event)) {
        if (event.type == platform::EventType::Quit) {
            requestQuit();
        }
        windowProc(event);
    }
}

// One round of the ticks due by `at`, recorded in the game's replay as the
// timer thread records its rounds, so that a replay of the page plays back
// tick for tick.
void runRound(TickScheduler& scheduler, TimerClock::time_point at) {
    const std::lock_guard lock(gameMutex());
    recordRound(scheduler.slotOf(at), scheduler.slotOf(scheduler.nextDue()));
    scheduler.runDue(at);
}

// While no tick can act, the ticks that fall due are dropped; the timers
// then stand as after a round in the slot before their next tick.
void restUntil(TickScheduler& scheduler, TimerClock::time_point now) {
    const std::lock_guard lock(gameMutex());
    scheduler.skipOverdue(now);
    const std::uint64_t due = scheduler.slotOf(scheduler.nextDue());
    recordRestEnd(due == 0 ? 0 : due - 1);
}

// Every tick due by `now` at its own instant, as the timer thread wakes for
// each.
void runDueTicks(TimerClock::time_point now) {
    TickScheduler& scheduler = *loop.scheduler;
    if (ticksAtRest()) {
        restUntil(scheduler, now);
        return;
    }
    const TimerClock::time_point catchUpFrom = now - kLongestCatchUp;
    if (scheduler.nextDue() < catchUpFrom) {
        runRound(scheduler, catchUpFrom);
    }
    while (scheduler.nextDue() <= now && !gameState.quitRequested) {
        runRound(scheduler, scheduler.nextDue());
    }
}

void drawWhenChanged() {
    const PlaySnapshot snapshot = snapshotPlay();
    const FramePicture picture = pictureOf(snapshot.game, snapshot.session, overlayOf(snapshot));
    if (!windowFrame().needsFrame(picture)) {
        return;
    }
    drawFrameOf(snapshot.game, snapshot.session, picture.overlay);
    windowFrame().drawn(picture);
    announceFrame(static_cast<double>(++loop.framesDrawn));
}

void runFrame() {
    takeEvents();
    showStoredGames(loop.records->takeAnswers());
    showStoredReplays(loop.records->takeReplayAnswers());
    if (!gameState.quitRequested) {
        runDueTicks(TimerClock::now());
        drawWhenChanged();
    }
    if (gameState.quitRequested) {
        emscripten_cancel_main_loop();
        {
            const std::lock_guard lock(gameMutex());
            recordTimerLoopEnd();
        }
        loop.ended();
    }
}

}  // namespace

void startPageLoop(RecordsWriter& records, void (*ended)()) {
    loop.records = &records;
    loop.ended = ended;
    loop.scheduler.emplace(gameTimers(), TimerClock::now());
    {
        const std::lock_guard lock(gameMutex());
        recordTimerLoopStart();
    }
    // 0: at the page's animation frames (requestAnimationFrame).
    emscripten_set_main_loop(runFrame, 0, EM_FALSE);
}
