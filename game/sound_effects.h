// How the game logic reaches its three sound effects. The shell loads the
// clips and installs a player; until then every effect is silent.
#pragma once

#include <cstdint>

// A complete WAVE file image in memory, owned by whoever loaded it.
struct SoundClip {
    const std::uint8_t* data = nullptr;
    std::uint32_t size = 0;
};

// Rows removed, a turn tried, the menu highlight moved.
extern SoundClip downSound;
extern SoundClip moveSound;
extern SoundClip menuSound;

// Plays a clip without blocking; a new clip cuts off the one still playing.
// Called from both threads, with the game lock held.
using EffectPlayer = void (*)(const SoundClip& clip);

// Installs the player, or none (nullptr) to silence every effect.
void setEffectPlayer(EffectPlayer player);

// Hands the clip to the installed player. Callers test soundOn first.
void playEffect(const SoundClip& clip);
