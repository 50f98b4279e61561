#include "shell/program/game_effects.h"

#include <GL/gl.h>

#include "game/effect_sink.h"
#include "game/play_session.h"
#include "shell/frame/renderer_assets.h"
#include "shell/platform/platform.h"
#include "shell/program/record_keeper.h"

namespace {

void play(const Blob& sound) {
    platform::playSound(sound.data, sound.size);
}

class ShellEffects final : public EffectSink {
  public:
    void onEffect(Effect effect) noexcept override {
        switch (effect) {
            case Effect::RowsCleared:
                play(soundBlobs.downSound);
                break;
            case Effect::Turn:
                play(soundBlobs.moveSound);
                break;
            case Effect::MenuMove:
                play(soundBlobs.menuSound);
                break;
            case Effect::ColourReset:
                glColor3f(1.0f, 1.0f, 1.0f);
                break;
            case Effect::GameEnded:
                noteEndedGame(playSession.lastResult);
                break;
        }
    }
};

ShellEffects shellEffects;

}  // namespace

void connectGameEffects() {
    platform::openSoundPlayer();
    setEffectSink(&shellEffects);
}

void disconnectGameEffects() {
    setEffectSink(nullptr);
    platform::closeSoundPlayer();
}
