// The main loop on the fake platform port, with the game's own timers run on
// the fake clock while the loop waits: how many frames it draws in play, in
// the menu and while the window is hidden, when the timer thread wakes it,
// and how it shows what the records writer answers.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/effect_sink.h"
#include "game/game_lock.h"
#include "game/game_state.h"
#include "game/piece_lifecycle.h"
#include "game/play_session.h"
#include "game/tick_scheduler.h"
#include "game/timer_rest.h"
#include "game/timer_thread.h"
#include "game/virtual_keys.h"
#include "permits.h"
#include "shell/frame/frame_dirty.h"
#include "shell/frame/frame_picture.h"
#include "shell/platform/fake/fake_platform.h"
#include "shell/program/main_loop.h"
#include "shell/program/player_facts.h"
#include "shell/program/records_writer.h"
#include "shell/texts/interface_texts.h"
#include "test_deadline.h"

namespace {

using platform::Event;
using platform::EventType;

Event key(EventType type, int virtualKey) {
    return Event{type, 0, 0, virtualKey};
}

// Events that change nothing the frame shows: a key nobody uses let go.
std::vector<Event> idleEvents(int count) {
    return std::vector<Event>(static_cast<std::size_t>(count), key(EventType::KeyUp, 'A'));
}

std::vector<Event> operator+(std::vector<Event> first, const std::vector<Event>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class RenderLoop : public ::testing::Test {
  protected:
    // A fresh session, with nothing known of the player's records.
    void SetUp() override {
        fake_platform::reset();
        playSession = PlaySession{};
        setBestRows({});
        setStoredResult({});
        initGameState();
        newGame();
        windowFrame().exposed();
        setWindowHidden(false);
    }

    static void play() { gameState.menuVisible = false; }

    // The nine game timers tick as the fake clock passes, while the loop
    // waits: a wait for an event alone lasts 100 ms.
    void runTimersWhileWaiting() {
        fake_platform::runWhileWaiting([this] {
            scheduler_.runDue(TimerClock::time_point{} +
                              std::chrono::microseconds(platform::nowMicroseconds()));
        });
    }

    // Runs the loop over the events; answers the frames it presented.
    int framesFor(const std::vector<Event>& events) {
        fake_platform::queueEvents(events);
        runMainLoop(records_);
        return fake_platform::framesPresented();
    }

    // Hands the game over to the loop's records writer and waits until it
    // has answered, without the loop.
    void storeAndWaitForTheAnswer(const effect::GameEnded& ended) {
        records_.handOver(ended);
        answered_.take();
    }

  private:
    TestDeadline deadline_{kTestDeadline};
    TickScheduler scheduler_{gameTimers(), TimerClock::time_point{}};
    Permits answered_;

  protected:
    // Answers that each result took the first place, its records alone, and
    // wakes the loop.
    RecordsWriter records_{
        [](const effect::GameEnded& ended) {
            return StoredGame{{ended.gameNumber, 1, false}, {ended.result}, ended.result.mode, {}};
        },
        [this] {
            platform::wakeEventLoop();
            answered_.give();
        }};
};

TEST_F(RenderLoop, PlayAtLevelOneDrawsOnceForEveryStepOfThePiece) {
    play();
    runTimersWhileWaiting();
    // An event after each wait of 100 ms: ten seconds, ten steps of gravity
    // at level 1. (The wait that ends the events brings the quit.)
    EXPECT_EQ(framesFor(idleEvents(100)), 1 + 10);
}

TEST_F(RenderLoop, PlayDrawsOneFrameForEveryKeyThatMovesThePiece) {
    play();
    const std::vector<Event> moves = {
        key(EventType::KeyDown, vk::Left),  key(EventType::KeyUp, vk::Left),
        key(EventType::KeyDown, vk::Right), key(EventType::KeyUp, vk::Right),
        key(EventType::KeyDown, vk::Right), key(EventType::KeyUp, vk::Right),
    };
    EXPECT_EQ(framesFor(moves + idleEvents(5)), 1 + 3);
}

TEST_F(RenderLoop, TheSpinningMenuDrawsAfterEveryWait) {
    runTimersWhileWaiting();
    // Each wait turns the scene; after each event a frame.
    EXPECT_EQ(framesFor(idleEvents(50)), 1 + 50);
}

TEST_F(RenderLoop, AHiddenWindowDrawsNothingAndDrawsAtOnceWhenExposed) {
    runTimersWhileWaiting();
    const std::vector<Event> events = std::vector<Event>{Event{EventType::Hidden}} +
                                      idleEvents(20) + std::vector<Event>{Event{EventType::Size}};
    EXPECT_EQ(framesFor(events + idleEvents(5)), 1);
    gameState.quitRequested = false;
    // The expose comes right after a wait; its frame is drawn before the next.
    fake_platform::runWhileWaiting([] {});
    EXPECT_EQ(framesFor({Event{EventType::Exposed}}), 1 + 1);
}

TEST_F(RenderLoop, ResizingDrawsTheSamePictureAgain) {
    play();
    const std::vector<Event> resize = {Event{EventType::Size, 640, 480}};
    EXPECT_EQ(framesFor(resize + idleEvents(3)), 1 + 1);
}

// The answer comes while the loop sleeps after the game over's frame: its
// wake-up brings a frame whose card says so, and the panel's best row.
TEST_F(RenderLoop, TheRecordsWritersAnswerIsShownWhenItComes) {
    playSession.panelVisible = true;
    playSession.gameEnded = true;
    playSession.resultCardShown = true;
    const effect::GameEnded ended{playSession.gameNumber,
                                  GameRecord{GameMode::Classic, 77, 4, 90, 300, 0, 0, {}}};
    bool handedOver = false;
    fake_platform::runWhileWaiting([&] {
        if (!std::exchange(handedOver, true)) {
            storeAndWaitForTheAnswer(ended);
        }
    });
    EXPECT_EQ(framesFor(idleEvents(5)), 1 + 1);
    EXPECT_EQ(currentPlayerFacts().lastStored, (StoredResult{ended.gameNumber, 1, false}));
    EXPECT_EQ(currentPlayerFacts().bestClassicRows, 77u);
    const PlayOverlay overlay = overlayOf(snapshotPlay());
    EXPECT_EQ(overlay.resultCard.place, drawnText(Text::CardNewBest));
    EXPECT_EQ(overlay.panelLines.back(), drawnText(Text::StatBest, {{"rows", "77"}}));
}

// While the card stands over an ended game the timers run but nothing it
// shows changes, so no frame is drawn; the key that closes it brings the
// menu, which turns and draws after every wait.
TEST_F(RenderLoop, TheCardHoldsTheFrameUntilAKeyBringsTheTurningMenu) {
    playSession.gameEnded = true;
    playSession.resultCardShown = true;
    runTimersWhileWaiting();
    EXPECT_EQ(framesFor(idleEvents(20)), 1);
    gameState.quitRequested = false;
    const std::vector<Event> closeTheCard = {key(EventType::KeyDown, 'A')};
    EXPECT_EQ(framesFor(closeTheCard + idleEvents(10)), 1 + 1 + 10);
    EXPECT_FALSE(playSession.resultCardShown);
}

// A screen of the shell over the menu holds the board square: the menu's
// blink and turn go on under it, and no frame is drawn for them.
TEST_F(RenderLoop, TheRecordsAndSettingsScreensHoldTheFrame) {
    for (const ShellScreen screen : {ShellScreen::records, ShellScreen::settings}) {
        SetUp();
        playSession.shellScreen = screen;
        runTimersWhileWaiting();
        EXPECT_EQ(framesFor(idleEvents(20)), 1);
    }
}

// The pause holds the emptied well under its notice: no tick changes what
// it shows.
TEST_F(RenderLoop, ThePauseDrawsOnce) {
    play();
    playSession.paused = true;
    runTimersWhileWaiting();
    EXPECT_EQ(framesFor(idleEvents(20)), 1);
}

class TimerWakeUp : public RenderLoop {
  protected:
    void SetUp() override {
        RenderLoop::SetUp();
        sleepAfterDrawing();
    }

    // The loop has drawn the state as it is and sleeps until woken.
    static void sleepAfterDrawing() {
        windowFrame().drawn(pictureOf(gameState));
        EXPECT_FALSE(windowFrame().needsFrame(pictureOf(gameState)));
    }
};

TEST_F(TimerWakeUp, TicksThatChangeThePictureWakeTheLoop) {
    gameState.sceneSpin += 0.8f;
    wakeForNewPicture();
    EXPECT_EQ(fake_platform::wakeUps(), 1);
}

TEST_F(TimerWakeUp, TicksThatChangeNothingShownLetTheLoopSleep) {
    play();
    sleepAfterDrawing();
    gameState.sceneSpin += 0.8f;
    gameState.menuBlink[0] = !gameState.menuBlink[0];
    wakeForNewPicture();
    EXPECT_EQ(fake_platform::wakeUps(), 0);
}

TEST_F(TimerWakeUp, NothingWakesTheLoopOfAHiddenWindow) {
    windowFrame().hidden();
    gameState.sceneSpin += 0.8f;
    wakeForNewPicture();
    EXPECT_EQ(fake_platform::wakeUps(), 0);
}

}  // namespace
