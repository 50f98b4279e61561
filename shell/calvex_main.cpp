// Calvex: start-up, the main loop and the end of the program.
#include <GL/gl.h>

#include "game/game_state.h"
#include "game/keyboard.h"
#include "game/piece_lifecycle.h"
#include "game/sound_effects.h"
#include "game/timer_thread.h"
#include "shell/game_window.h"
#include "shell/platform/platform.h"
#include "shell/renderer_assets.h"
#include "shell/text_overlay.h"
#include "shell/window_proc.h"

namespace {

void playThroughPlatform(const SoundClip& clip) {
    platform::playSound(clip.data, clip.size);
}

void resetColourToWhite() {
    glColor3f(1.0f, 1.0f, 1.0f);
}

SoundClip clipOf(const Blob& blob) {
    return {blob.data, blob.size};
}

void connectGameToShell() {
    downSound = clipOf(soundBlobs.downSound);
    moveSound = clipOf(soundBlobs.moveSound);
    menuSound = clipOf(soundBlobs.menuSound);
    platform::openSoundPlayer();
    setEffectPlayer(playThroughPlatform);
    setColourResetHook(resetColourToWhite);
}

// No tick may run and no sound may play once the sounds are freed.
void stopTimersAndSound() {
    stopTimerThread();
    setEffectPlayer(nullptr);
    platform::closeSoundPlayer();
}

}  // namespace

int main() {
    createTextFont();
    initGameState();
    newGame();
    if (!createGameWindow()) {
        return 0;
    }
    connectGameToShell();
    startTimerThread();
    const int status = runMainLoop();
    stopTimersAndSound();
    freeSounds();
    destroyGameWindow();
    return status;
}
