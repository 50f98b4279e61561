// Key events on this thread while the real timer thread runs its ticks:
// passes clean under ThreadSanitizer only if every shared access is ordered.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>
#include <variant>

#include "game/effect_sink.h"
#include "game/game_lock.h"
#include "game/keyboard.h"
#include "game/play_session.h"
#include "game/timer_thread.h"
#include "game/virtual_keys.h"
#include "game_fixture.h"

namespace {

// Notes the threads the colour reset arrives on: it makes a drawing call,
// which only the window thread may make. Called with the game lock held.
class ColourResetThreads final : public EffectSink {
  public:
    void onEffect(const Effect& reported) noexcept override {
        if (std::holds_alternative<effect::ColourReset>(reported)) {
            threads.insert(std::this_thread::get_id());
        }
    }
    std::set<std::thread::id> threads;
};

class ConcurrencyStress : public GameTest {
  protected:
    void TearDown() override {
        stopTimerThread();
        GameTest::TearDown();
    }

    static bool choosingExit() {
        const GameState frame = snapshotGameState();
        return frame.menuVisible && frame.menuSelection == kMenuExit;
    }

    ColourResetThreads colourResets;

    // The walls never move, whatever the two threads do to the well.
    static void expectWallsIntact(const GameState& state) {
        for (int row = 0; row <= 21; ++row) {
            ASSERT_EQ(state.board[cellIndex(0, row)], kWallTile);
            ASSERT_EQ(state.board[cellIndex(11, row)], kWallTile);
        }
        for (int column = 1; column <= 10; ++column) {
            ASSERT_EQ(state.board[cellIndex(column, 0)], kWallTile);
            ASSERT_EQ(state.board[cellIndex(column, 21)], kWallTile);
            for (int row = 1; row <= 20; ++row) {
                ASSERT_NE(state.board[cellIndex(column, row)], kWallTile);
            }
        }
    }
};

TEST_F(ConcurrencyStress, KeysAndTicksOnTwoThreads) {
    const int keys[] = {vk::Left,   vk::Right, vk::Up,   vk::Down, vk::Space, vk::Return,
                        vk::Escape, vk::KeyM,  vk::KeyQ, vk::KeyX, vk::Pause, vk::Tab};
    setEffectSink(&colourResets);
    {
        const std::lock_guard lock(gameMutex());
        gameState.level = 7;  // gravity every 10 ms
        gameState.menuVisible = false;
    }
    startTimerThread([] {});
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(keys) - 1);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    for (int event = 0; event < 20000 || std::chrono::steady_clock::now() < end; ++event) {
        const int key = keys[pick(random)];
        if (key == vk::Return && choosingExit()) {
            continue;  // keep the program running
        }
        onKeyDown(key);
        onKeyUp(key);
        if (event % 97 == 0) {
            onFocusLost();
            onFocusGained();
        }
        if (event % 50 == 0) {
            const PlaySnapshot frame = snapshotPlay();
            expectWallsIntact(frame.game);
            ASSERT_GE(frame.game.level, 1);
            ASSERT_LE(frame.game.level, 7);
            ASSERT_EQ(frame.session.playMilliseconds % kPlayTickMilliseconds, 0u);
        }
    }
    stopTimerThread();
    expectWallsIntact(gameState);
    EXPECT_EQ(colourResets.threads, std::set<std::thread::id>{std::this_thread::get_id()});
}

}  // namespace
