/*
 * Turns key and focus events into game actions, each handler under the game lock from start to
 * end. A key-down is first marked in keyState, then passes the shell's screen and the result card,
 * which may stop it there. After them come Escape, the keys that act on their own press, the held
 * play keys and the sound key, in that order, and each step sees what the one before it changed.
 */
#include "keyboard.h"

#include <mutex>

#include "effect_sink.h"
#include "game_lock.h"
#include "game_state.h"
#include "piece_lifecycle.h"
#include "play_session.h"
#include "quit_signal.h"
#include "replay/replay_recorder.h"
#include "virtual_keys.h"

namespace {

// Codes outside 0..255 have no slot in keyState: they are never marked and never count as repeats,
// but their key-down still lets the keys already held act.
bool isRecordable(int virtualKey) {
    return virtualKey >= 0 && virtualKey < kKeyCodeCount;
}

// Does not check the range, so an unknown code must pass isRecordable first, as in onKeyDown.
bool held(int virtualKey) {
    return gameState.keyState[static_cast<std::size_t>(virtualKey)];
}

void setHeld(int virtualKey, bool down) {
    if (isRecordable(virtualKey)) {
        gameState.keyState[static_cast<std::size_t>(virtualKey)] = down;
    }
}

// Hiding the menu touches neither board nor piece, so play goes on where it stood, even after a
// game over.
void toggleMenu() {
    reportEffect(effect::ColourReset{});
    gameState.sceneSpin = 0.0f;
    gameState.helpVisible = false;
    gameState.menuSelection = kMenuClassic;
    gameState.menuVisible = !gameState.menuVisible;
}

void playMenuSound() {
    if (gameState.soundOn) {
        reportEffect(effect::MenuMove{});
    }
}

// The sound marks only a real move of the highlight, never at either end.
void highlightNext() {
    // From kMenuHelp (3) the highlight moves to kMenuExit (4) with a sound; the next step finds 4
    // and stays there silently.
    if (gameState.menuSelection < kMenuExit) {
        playMenuSound();
        ++gameState.menuSelection;
    } else {
        gameState.menuSelection = kMenuExit;
    }
}

void highlightPrevious() {
    if (gameState.menuSelection > kMenuClassic) {
        playMenuSound();
        --gameState.menuSelection;
    } else {
        gameState.menuSelection = kMenuClassic;
    }
}

void chooseMenuItem() {
    switch (gameState.menuSelection) {
        case kMenuClassic:
            // The new game's first piece enters an empty well and fits, so no game over can occur
            // inside this call.
            newGame();
            gameState.menuVisible = false;
            gameState.challengeMode = false;
            gameState.stackVisible = true;
            break;
        case kMenuChallenge:
            newGame();
            gameState.menuVisible = false;
            gameState.challengeMode = true;
            break;
        case kMenuHelp:
            gameState.helpVisible = true;
            break;
        case kMenuExit:
            recordGameLeft();
            requestQuit();
            break;
        default:
            break;
    }
}

// The keys that act on their own press alone, not on its auto-repeat nor
// while held: the pause, in play only, and the panel, everywhere.
void actOnOwnPress(int virtualKey) {
    if (virtualKey == vk::Pause) {
        togglePause();
    } else if (virtualKey == vk::Tab) {
        playSession.panelVisible = !playSession.panelVisible;
    }
}

// Arrows, Space and Enter, in the order they act; skipped while unfocused
// and while the player's pause holds the game.
void actOnHeldPlayKeys() {
    // menuVisible is tested anew for each key because an earlier one can change it: a stepDown
    // that ends the game shows the menu.
    if (held(vk::Down)) {
        if (gameState.menuVisible) {
            highlightNext();
        } else {
            stepDown();
        }
    }
    if (held(vk::Right) && !gameState.menuVisible) {
        shiftPiece(+1);
    }
    if (held(vk::Left) && !gameState.menuVisible) {
        shiftPiece(-1);
    }
    if (held(vk::Up)) {
        if (gameState.menuVisible) {
            highlightPrevious();
        } else {
            rotatePiece();
        }
    }
    if (held(vk::Space) && !gameState.menuVisible) {
        hardDrop();
    }
    // Enter comes last, so a game it starts is not moved by the other keys held during the same
    // event.
    if (held(vk::Return) && gameState.menuVisible) {
        chooseMenuItem();
    }
}

}  // namespace

void onKeyDown(int virtualKey) {
    const std::lock_guard lock(gameMutex());
    const RecordedInput recorded(ReplayEventKind::keyDown, virtualKey);
    // Must be read before setHeld marks the key, or every first press would count as a repeat.
    const bool repeated = isRecordable(virtualKey) && held(virtualKey);
    setHeld(virtualKey, true);
    // The shell's screen takes the keys itself; the pad's go nowhere.
    if (playSession.shellScreen != ShellScreen::none || resultCardTakesKey(repeated)) {
        // With a shell screen open the card test is not reached, so a press there leaves the card
        // standing.
        return;
    }
    // Comes before the pause test below, which then sees the new menu state: when Escape hides the
    // menu of a paused game, the held play keys stay idle.
    if (held(vk::Escape)) {
        toggleMenu();
    }
    if (!repeated) {
        actOnOwnPress(virtualKey);
    }
    if (!gameState.unfocused && !pausedInPlay()) {
        actOnHeldPlayKeys();
    }
    // Stands outside the focus and pause test, so M works there too; moves made in this event
    // still sound by the old setting.
    if (held(vk::KeyM)) {
        gameState.soundOn = !gameState.soundOn;
    }
    wakeTimerThread();
}

void onKeyUp(int virtualKey) {
    const std::lock_guard lock(gameMutex());
    const RecordedInput recorded(ReplayEventKind::keyUp, virtualKey);
    // Runs whatever screen or card is up, so a key released meanwhile does not stay marked.
    setHeld(virtualKey, false);
}

void onFocusGained() {
    const std::lock_guard lock(gameMutex());
    const RecordedInput recorded(ReplayEventKind::focusGained, 0);
    // Ends only the focus pause; a pause set by the player still holds.
    gameState.unfocused = false;
    gameState.sceneSpin = 0.0f;
    wakeTimerThread();
}

void onFocusLost() {
    const std::lock_guard lock(gameMutex());
    const RecordedInput recorded(ReplayEventKind::focusLost, 0);
    gameState.unfocused = true;
    wakeTimerThread();
}
