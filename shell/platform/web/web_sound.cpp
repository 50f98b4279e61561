// The web port's sound: Emscripten's OpenAL on the page's Web Audio, one
// source, so that a new sound cuts off the one still playing. Browsers let
// audio start only from a gesture of the user, so the output opens at the
// first key after openSoundPlayer; sounds before it stay silent. Each
// image's samples become an OpenAL buffer once, however often it plays.
#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <string>

#include "shell/platform/platform.h"
#include "shell/platform/web/wave_image.h"
#include "shell/platform/web/web_events.h"

namespace {

struct SoundOutput {
    bool wanted = false;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALuint source = 0;
    std::map<std::string, ALuint, std::less<>> buffers;
};

SoundOutput output;

ALenum formatOf(const web::WaveSamples& wave) {
    if (wave.channels == 2) {
        return wave.bitsPerSample == 16 ? AL_FORMAT_STEREO16 : AL_FORMAT_STEREO8;
    }
    return wave.bitsPerSample == 16 ? AL_FORMAT_MONO16 : AL_FORMAT_MONO8;
}

// The buffer of the image's samples, made on its first request; 0 when
// the image does not play.
ALuint bufferOf(const std::uint8_t* data, std::uint32_t size) {
    std::string key(reinterpret_cast<const char*>(data), size);
    if (const auto found = output.buffers.find(key); found != output.buffers.end()) {
        return found->second;
    }
    ALuint buffer = 0;
    if (const std::optional<web::WaveSamples> wave = web::readWave({data, size})) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, formatOf(*wave), wave->samples.data(),
                     static_cast<ALsizei>(wave->samples.size()), wave->rate);
    }
    output.buffers.emplace(std::move(key), buffer);
    return buffer;
}

void closeOutput() {
    if (output.context == nullptr) {
        return;
    }
    alSourceStop(output.source);
    alDeleteSources(1, &output.source);
    for (const auto& [image, buffer] : output.buffers) {
        if (buffer != 0) {
            alDeleteBuffers(1, &buffer);
        }
    }
    output.buffers.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(output.context);
    alcCloseDevice(output.device);
    output.context = nullptr;
    output.device = nullptr;
}

}  // namespace

namespace web {

void startSoundAtGesture() {
    if (!output.wanted || output.device != nullptr) {
        return;
    }
    output.device = alcOpenDevice(nullptr);
    if (output.device == nullptr) {
        output.wanted = false;
        return;
    }
    output.context = alcCreateContext(output.device, nullptr);
    if (output.context == nullptr) {
        alcCloseDevice(output.device);
        output.device = nullptr;
        output.wanted = false;
        return;
    }
    alcMakeContextCurrent(output.context);
    alGenSources(1, &output.source);
}

}  // namespace web

namespace platform {

void openSoundPlayer() {
    output.wanted = true;
}

void playSound(const std::uint8_t* data, std::uint32_t size) {
    if (output.context == nullptr || data == nullptr) {
        return;
    }
    try {
        const ALuint buffer = bufferOf(data, size);
        if (buffer == 0) {
            return;
        }
        alSourceStop(output.source);
        alSourcei(output.source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcePlay(output.source);
    } catch (...) {
        // Without memory for the samples the sound stays silent.
    }
}

void closeSoundPlayer() {
    closeOutput();
    output.wanted = false;
}

}  // namespace platform
