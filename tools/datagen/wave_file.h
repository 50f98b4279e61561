// WAVE files as every ordinary player accepts them: a RIFF header with one
// "fmt " chunk (PCM, 16 bits, mono) and one "data" chunk.
#pragma once

#include <cstdint>
#include <vector>

#include "sound_clip.h"

// The complete file image of the clip: 44 header bytes, then each sample
// rounded to a signed 16-bit value, least significant byte first.
std::vector<std::uint8_t> encodeWave(const SoundClip& clip);
