#include "shell/program/page_loop.h"

#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdint>
#include <optional>

#include "game/animation_ticks.h"
#include "game/game_lock.h"
#include "game/game_state.h"
#include "game/quit_signal.h"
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
#include "shell/program/replay_watch.h"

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
    // The timers were held: they rest until the hold ends.
    bool resting = false;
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

// Every tick due by `now` at its own instant, as the timer thread wakes for
// each. While no tick can act, or while the timers are held (a replay being
// watched), the timers rest as on the timer thread: the ticks that fall due
// meanwhile are dropped when the rest ends.
void runDueTicks(TimerClock::time_point now) {
    TickScheduler& scheduler = *loop.scheduler;
    if (ticksAtRest() || loop.resting) {
        loop.resting = !endTimerRest(scheduler, now);
        return;
    }
    const TimerClock::time_point catchUpFrom = now - kLongestCatchUp;
    if (scheduler.nextDue() < catchUpFrom && !runTimerRound(scheduler, catchUpFrom)) {
        loop.resting = true;
        return;
    }
    while (scheduler.nextDue() <= now && !gameState.quitRequested) {
        if (!runTimerRound(scheduler, scheduler.nextDue())) {
            loop.resting = true;
            return;
        }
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
        // A replay being watched plays at its own pace, as in the window.
        advanceWatching(platform::nowMicroseconds());
        runDueTicks(TimerClock::now());
        drawWhenChanged();
    }
    if (gameState.quitRequested) {
        emscripten_cancel_main_loop();
        endTimerRounds();
        loop.ended();
    }
}

}  // namespace

void startPageLoop(RecordsWriter& records, void (*ended)()) {
    loop.records = &records;
    loop.ended = ended;
    loop.scheduler.emplace(gameTimers(), TimerClock::now());
    beginTimerRounds();
    // 0: at the page's animation frames (requestAnimationFrame).
    emscripten_set_main_loop(runFrame, 0, EM_FALSE);
}
