// The SDL2 port's sound player: WAVE images decoded by SDL, converted to the
// output's format and queued, a new sound replacing whatever is queued.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "shell/platform/platform.h"
#include "shell/platform/sdl2/wave_samples.h"

namespace {

std::mutex playerMutex;
SDL_AudioDeviceID device = 0;
// Every image played since the output opened, converted to its rate: the
// game plays the same three images again and again.
std::optional<sdl2::WaveSampleCache> converted;

// Audio back ends report a missing card or sound server on standard error
// as they are probed; a game without sound has nothing to report.
class QuietStandardError {
  public:
    QuietStandardError() : saved_(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~QuietStandardError() {
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_;
};

bool openOutput() {
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    // Only the rate may differ from the request: the converted samples are
    // 16-bit stereo (wave_samples.h).
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    SDL_AudioSpec output{};
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &output, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    converted.emplace(output.freq);
    return true;
}

void queueSound(std::span<const std::uint8_t> wave) {
    const std::vector<std::uint8_t>& samples = converted->samplesOf(wave);
    SDL_ClearQueuedAudio(device);
    if (!samples.empty()) {
        SDL_QueueAudio(device, samples.data(), static_cast<Uint32>(samples.size()));
    }
}

}  // namespace

namespace platform {

void openSoundPlayer() {
    const std::lock_guard lock(playerMutex);
    if (openOutput()) {
        SDL_PauseAudioDevice(device, 0);
    }
}

void playSound(const std::uint8_t* data, std::uint32_t size) {
    const std::lock_guard lock(playerMutex);
    if (device == 0 || data == nullptr) {
        return;
    }
    // Nothing may be thrown into the game's threads: a sound that runs out
    // of memory stays silent like any other that cannot be played.
    try {
        queueSound({data, size});
    } catch (...) {
        SDL_ClearQueuedAudio(device);
    }
}

void closeSoundPlayer() {
    const std::lock_guard lock(playerMutex);
    if (device == 0) {
        return;
    }
    SDL_ClearQueuedAudio(device);
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device = 0;
    converted.reset();
}

}  // namespace platform
