// The SDL2 port's sound player: WAVE images decoded by SDL, converted to the
// output's format and queued, a new sound replacing whatever is queued.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "shell/platform/platform.h"

namespace {

std::mutex playerMutex;
SDL_AudioDeviceID device = 0;
SDL_AudioSpec output{};
// Converted samples of every sound played so far, by its bytes' address and
// size: the game plays the same three images again and again.
std::map<std::pair<const std::uint8_t*, std::uint32_t>, std::vector<Uint8>> converted;

std::vector<Uint8> convertWave(const std::uint8_t* data, std::uint32_t size) {
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (SDL_LoadWAV_RW(source, 1, &spec, &samples, &length) == nullptr) {
        return {};
    }
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, spec.format, spec.channels, spec.freq, output.format,
                          output.channels, output.freq) < 0) {
        SDL_FreeWAV(samples);
        return {};
    }
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) *
                              static_cast<std::size_t>(conversion.len_mult));
    SDL_memcpy(buffer.data(), samples, length);
    SDL_FreeWAV(samples);
    conversion.buf = buffer.data();
    conversion.len = static_cast<int>(length);
    if (conversion.needed != 0 && SDL_ConvertAudio(&conversion) != 0) {
        return {};
    }
    buffer.resize(
        static_cast<std::size_t>(conversion.needed != 0 ? conversion.len_cvt : conversion.len));
    return buffer;
}

const std::vector<Uint8>& samplesOf(const std::uint8_t* data, std::uint32_t size) {
    const auto key = std::make_pair(data, size);
    auto found = converted.find(key);
    if (found == converted.end()) {
        found = converted.emplace(key, convertWave(data, size)).first;
    }
    return found->second;
}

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
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &output, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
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
    const std::vector<Uint8>& samples = samplesOf(data, size);
    SDL_ClearQueuedAudio(device);
    if (!samples.empty()) {
        SDL_QueueAudio(device, samples.data(), static_cast<Uint32>(samples.size()));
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
    converted.clear();
}

}  // namespace platform
