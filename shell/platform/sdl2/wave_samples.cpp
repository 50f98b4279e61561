/*
 * Decodes a WAVE image from memory with SDL, refuses what is too long or too large, and converts
 * the rest within one buffer. A refusal or an SDL failure comes back as an empty vector, and the
 * cache keeps that like any other result, so an unplayable image is not decoded again.
 */
#include "shell/platform/sdl2/wave_samples.h"

#include <SDL.h>

#include <climits>
#include <memory>
#include <string_view>

namespace sdl2 {

namespace {

constexpr SDL_AudioFormat kOutputFormat = AUDIO_S16SYS;
constexpr Uint8 kOutputChannels = 2;

// A WAVE image's samples as SDL_LoadWAV_RW hands them out.
struct LoadedWave {
    SDL_AudioSpec audio{};
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> samples{nullptr, SDL_FreeWAV};
    Uint32 length = 0;
};

bool loadWave(std::span<const std::uint8_t> wave, LoadedWave& loaded) {
    // SDL takes the size as an int, so a larger image has to be refused before the cast.
    if (wave.empty() || wave.size() > static_cast<std::size_t>(INT_MAX)) {
        return false;
    }
    SDL_RWops* source = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
    Uint8* samples = nullptr;
    // The 1 has SDL close the source, on failure too, so it needs no cleanup here.
    if (SDL_LoadWAV_RW(source, 1, &loaded.audio, &samples, &loaded.length) == nullptr) {
        return false;
    }
    loaded.samples.reset(samples);
    return true;
}

bool isShortEnough(const LoadedWave& loaded) {
    // One frame holds a sample for each channel: 16-bit stereo takes 4 bytes, so at 44100 Hz the
    // limit is 1323000 frames.
    const std::size_t frameBytes =
        static_cast<std::size_t>(SDL_AUDIO_BITSIZE(loaded.audio.format) / 8) *
        loaded.audio.channels;
    if (frameBytes == 0 || loaded.audio.freq <= 0) {
        return false;
    }
    const std::size_t frames = loaded.length / frameBytes;
    return frames <= static_cast<std::size_t>(kLongestSoundSeconds) *
                         static_cast<std::size_t>(loaded.audio.freq);
}

}  // namespace

std::vector<std::uint8_t> convertWave(std::span<const std::uint8_t> wave, int outputRate) {
    LoadedWave loaded;
    if (!loadWave(wave, loaded) || !isShortEnough(loaded)) {
        return {};
    }
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, loaded.audio.format, loaded.audio.channels,
                          loaded.audio.freq, kOutputFormat, kOutputChannels, outputRate) < 0) {
        return {};
    }
    // SDL converts in place in a buffer of len_mult times the input, with
    // its lengths in int.
    const std::size_t working =
        static_cast<std::size_t>(loaded.length) * static_cast<std::size_t>(conversion.len_mult);
    if (working > static_cast<std::size_t>(INT_MAX)) {
        return {};
    }
    std::vector<std::uint8_t> buffer(working);
    SDL_memcpy(buffer.data(), loaded.samples.get(), loaded.length);
    // The image already has the output's format, channels and rate, so the copied bytes are the
    // result.
    if (conversion.needed == 0) {
        buffer.resize(loaded.length);
        return buffer;
    }
    conversion.buf = buffer.data();
    conversion.len = static_cast<int>(loaded.length);
    if (SDL_ConvertAudio(&conversion) != 0) {
        return {};
    }
    // The result can be shorter than the working space, and the leftover bytes must not be played
    // as sound.
    buffer.resize(static_cast<std::size_t>(conversion.len_cvt));
    return buffer;
}

const std::vector<std::uint8_t>& WaveSampleCache::samplesOf(std::span<const std::uint8_t> wave) {
    const std::string_view bytes(reinterpret_cast<const char*>(wave.data()), wave.size());
    auto found = converted_.find(bytes);
    if (found == converted_.end()) {
        // The key is a copy of the image, so the caller's memory need not outlive the call. If the
        // conversion throws, nothing is stored and a later request tries again.
        found = converted_.emplace(std::string(bytes), convertWave(wave, outputRate_)).first;
    }
    // Map entries stay in place as others are added, so the reference holds for the cache's
    // lifetime.
    return found->second;
}

}  // namespace sdl2
