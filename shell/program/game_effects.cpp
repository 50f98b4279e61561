#include "shell/program/game_effects.h"

#include <GL/gl.h>

#include <cstdio>
#include <variant>

#include "game/effect_sink.h"
#include "shell/frame/renderer_assets.h"
#include "shell/platform/platform.h"
#include "shell/program/record_keeper.h"
#include "shell/program/replay_keeper.h"
#include "shell/program/replay_watch.h"

namespace {

void play(const Blob& sound) {
    platform::playSound(sound.data, sound.size);
}

class ShellEffects final : public EffectSink {
  public:
    void connect(RecordsWriter* records) { records_ = records; }

    // A result the writer cannot take (no memory, a lock the system
    // refuses) is said, not kept: a sink must not throw into the game.
    void onEffect(const Effect& effect) noexcept override {
        try {
            std::visit(*this, effect);
        } catch (...) {
            std::fputs("calvex: the result of the game could not be kept for saving\n", stderr);
        }
    }

    void operator()(effect::RowsCleared) const { play(soundBlobs.downSound); }
    void operator()(effect::Turn) const { play(soundBlobs.moveSound); }
    void operator()(effect::MenuMove) const { play(soundBlobs.menuSound); }
    void operator()(effect::ColourReset) const { glColor3f(1.0f, 1.0f, 1.0f); }
    // A replay being watched keeps no records.
    void operator()(const effect::GameEnded& ended) const {
        if (!watchingReplay()) {
            records_->handOver(endedNow(ended));
        }
    }
    // The replay writer takes it.
    void operator()(const effect::ReplayRecorded& recorded) const {
        if (!watchingReplay()) {
            records_->handOver(recordedNow(recorded.gameNumber, recorded.log));
        }
    }

  private:
    RecordsWriter* records_ = nullptr;
};

ShellEffects shellEffects;

}  // namespace

void connectGameEffects(RecordsWriter& records) {
    platform::openSoundPlayer();
    shellEffects.connect(&records);
    setEffectSink(&shellEffects);
}

void disconnectGameEffects() {
    setEffectSink(nullptr);
    platform::closeSoundPlayer();
}
