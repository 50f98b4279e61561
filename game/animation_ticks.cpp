/*
 * Turns timer ticks into small changes of gameState, made under the game lock. The gravity ticks
 * of all seven levels keep firing, and applyGravity lets through only the one whose level equals
 * gameState.level, so a level change needs no timer restarted. The public functions take the lock
 * and the helpers rely on it, because a std::mutex must not be locked twice by one thread.
 */
#include "animation_ticks.h"

#include <mutex>

#include "game_lock.h"
#include "game_state.h"
#include "piece_lifecycle.h"
#include "random_generator.h"

namespace {

constexpr float kDriftStep = 0.3f;
constexpr float kSpinStep = 0.8f;
constexpr int kLastShowcaseShape = 8;

// 32768 draws do not divide evenly by 100: 0..67 each come from 328 draws, 68..99 from 327.
int drawPercent() {
    return drawRandom() % 100;
}

bool playPaused() {
    return gameState.menuVisible || gameState.unfocused;
}

void applyGravity(int level) {
    if (gameState.level == level && !playPaused()) {
        stepDown();
    }
}

void gravityTickFor(int level) {
    const std::lock_guard lock(gameMutex());
    applyGravity(level);
}

void drawHelpColour() {
    for (float& component : gameState.helpColour) {
        component = static_cast<float>(drawPercent() * 0.01);
    }
}

void blinkMenu() {
    const int selected = gameState.menuSelection;
    if (selected < kMenuClassic || selected > kMenuExit) {
        return;
    }
    for (int item = kMenuClassic; item <= kMenuExit; ++item) {
        // Items count from 1 and the array from 0, so Help (3) uses element 2. Only the
        // highlighted item alternates; the others are set back to shown.
        bool& shown = gameState.menuBlink[static_cast<std::size_t>(item - 1)];
        shown = item == selected ? !shown : true;
    }
}

// An angle never settles on its target: it steps across it to and fro.
void driftShowcase() {
    for (std::size_t axis = 0; axis < 3; ++axis) {
        float& angle = gameState.helpAngles[axis];
        // With target 50, an angle of 49.9 goes to 50.2 and then back to 49.9. An angle equal to
        // its target steps down.
        angle = gameState.helpTargets[axis] > angle ? angle + kDriftStep : angle - kDriftStep;
    }
}

}  // namespace

void blinkTick() {
    const std::lock_guard lock(gameMutex());
    if (gameState.menuSelection == kMenuHelp) {
        drawHelpColour();
    }
    blinkMenu();
}

void slowTick() {
    const std::lock_guard lock(gameMutex());
    if (gameState.helpVisible) {
        for (float& target : gameState.helpTargets) {
            target = static_cast<float>(drawPercent());
        }
    }
    applyGravity(1);
}

void gravityTick2() {
    gravityTickFor(2);
}
void gravityTick3() {
    gravityTickFor(3);
}
void gravityTick4() {
    gravityTickFor(4);
}
void gravityTick5() {
    gravityTickFor(5);
}
void gravityTick6() {
    gravityTickFor(6);
}

void fastTick() {
    const std::lock_guard lock(gameMutex());
    if (gameState.helpVisible) {
        driftShowcase();
    }
    if (playPaused()) {
        gameState.sceneSpin += kSpinStep;
    } else {
        applyGravity(7);
    }
}

void showcaseTick() {
    const std::lock_guard lock(gameMutex());
    if (gameState.helpVisible) {
        // Cycles through 0..8: after 8 comes 0 again.
        gameState.helpShape =
            gameState.helpShape >= kLastShowcaseShape ? 0 : gameState.helpShape + 1;
    }
}
