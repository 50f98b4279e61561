#include "animation_ticks.h"

#include <mutex>

#include "game_lock.h"
#include "game_state.h"
#include "piece_lifecycle.h"
#include "play_session.h"
#include "random_generator.h"
#include "tick_count.h"
#include "timer_rest.h"

namespace {

constexpr float kDriftStep = 0.3f;
constexpr float kSpinStep = 0.8f;
constexpr int kLastShowcaseShape = 8;

// 32768 draws do not divide evenly by 100: 0..67 each come from 328 draws, 68..99 from 327.
int drawPercent() {
    return drawRandom() % 100;
}

// The menu or a loss of focus holds the piece and turns the scene.
bool playSuspended() {
    return gameState.menuVisible || gameState.unfocused;
}

// No tick acts while the player's pause holds the game, so nothing a frame
// shows changes until it ends. It is the only state in which no tick can
// change anything: otherwise the blink turns the highlighted item's flag on
// every tick whether or not the menu is up, the spin turns the scene while
// the menu is up or the window unfocused, and in play gravity and the play
// time run. A hidden window rests the timers too (timer_rest.h), but a tick
// that runs acts the same whether the window is hidden or not.
bool restHolds() {
    return pausedInPlay();
}

// Runs a tick's action, unless the timers rest.
template <typename Action>
void tick(Action action) {
    if (!restHolds()) {
        action();
    }
}

void applyGravity(int level) {
    if (gameState.level == level && !playSuspended()) {
        stepDown();
    }
}

void gravityTickFor(int level) {
    tick([level] { applyGravity(level); });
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

void drawHelpTargets() {
    for (float& target : gameState.helpTargets) {
        target = static_cast<float>(drawPercent());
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

void nextShowcaseShape() {
    gameState.helpShape = gameState.helpShape >= kLastShowcaseShape ? 0 : gameState.helpShape + 1;
}

}  // namespace

bool ticksAtRest() {
    const std::lock_guard lock(gameMutex());
    return timersRestIn(gameState, playSession, windowHidden());
}

void blinkTick() {
    tick([] {
        if (gameState.menuSelection == kMenuHelp) {
            drawHelpColour();
        }
        blinkMenu();
    });
}

void slowTick() {
    tick([] {
        if (gameState.helpVisible) {
            drawHelpTargets();
        }
        applyGravity(1);
    });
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
    countFastTick();
    tick([] {
        if (gameState.helpVisible) {
            driftShowcase();
        }
        countPlayTick();
        if (playSuspended()) {
            gameState.sceneSpin += kSpinStep;
        } else {
            applyGravity(7);
        }
    });
}

void showcaseTick() {
    tick([] {
        if (gameState.helpVisible) {
            nextShowcaseShape();
        }
    });
}
