/*
 * Holds the three clips and passes one to the installed player; a single atomic load serves both
 * the null test and the call.
 */
#include "sound_effects.h"

#include <atomic>

SoundClip downSound;
SoundClip moveSound;
SoundClip menuSound;

namespace {
std::atomic<EffectPlayer> installedPlayer{nullptr};
}

void setEffectPlayer(EffectPlayer player) {
    installedPlayer.store(player);
}

void playEffect(const SoundClip& clip) {
    if (const EffectPlayer player = installedPlayer.load()) {
        player(clip);
    }
}
