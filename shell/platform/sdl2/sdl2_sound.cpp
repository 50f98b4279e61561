// The SDL2 port's sound player: WAVE images decoded by SDL, converted to the
// output's format and queued, a new sound replacing whatever is queued.
//
// The output is open only while sounds come: for as long as a device is
// open, paused or not, SDL's audio thread wakes at every buffer, some forty
// times a second. So a thread of the player's own, the only one that
// touches the device, opens it for a sound and closes it once no sound has
// played for a while; the game's threads only hand it the samples and never
// wait for the device.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <utility>
#include <vector>

#include "shell/platform/platform.h"
#include "shell/platform/sdl2/wave_samples.h"

namespace {

using Clock = std::chrono::steady_clock;

// How long the output stays open after the end of a sound: sounds that come
// closer together than this (keys in play, moves in the menu) find it open.
constexpr auto kSilenceBeforeRelease = std::chrono::seconds(1);

// The converted samples are 16-bit stereo (wave_samples.h).
constexpr std::uint64_t kBytesPerFrame = 4;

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

SDL_AudioSpec outputSpec(int rate) {
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    return wanted;
}

// The output as first opened, at a rate of the device's choosing, which the
// samples are then converted to for good. 0 when there is none.
struct FirstOutput {
    SDL_AudioDeviceID device = 0;
    int rate = 0;
};

FirstOutput openFirstOutput() {
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return {};
    }
    const SDL_AudioSpec wanted = outputSpec(44100);
    SDL_AudioSpec output{};
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &output, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {};
    }
    return {device, output.freq};
}

// Plays the samples handed to it on a thread of its own, which alone
// touches the device: it opens the output for a sound, queues the sound in
// place of whatever is queued, and closes the output kSilenceBeforeRelease
// after the end of the last one.
class SoundThread {
  public:
    // Takes over the open output; it closes unless a sound comes.
    explicit SoundThread(FirstOutput output)
        : device_(output.device),
          rate_(output.rate),
          releaseAt_(Clock::now() + kSilenceBeforeRelease),
          thread_([this] { run(); }) {}

    // Stops the sound playing and closes the output.
    ~SoundThread() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_one();
        thread_.join();
        if (device_ != 0) {
            SDL_ClearQueuedAudio(device_);
            SDL_CloseAudioDevice(device_);
        }
    }

    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

    // The samples to play next, in place of a sound handed over earlier and
    // not yet started; empty samples only cut off what plays. They must
    // stay until the thread ends.
    void play(const std::vector<std::uint8_t>& samples) {
        {
            const std::lock_guard lock(mutex_);
            next_ = &samples;
        }
        changed_.notify_one();
    }

  private:
    void run() {
        platform::nameCurrentThread("calvex-sound");
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (next_ != nullptr) {
                const std::vector<std::uint8_t>* samples = std::exchange(next_, nullptr);
                lock.unlock();
                start(*samples);
                lock.lock();
            } else if (!releaseAt_) {
                changed_.wait(lock);
            } else if (Clock::now() < *releaseAt_) {
                changed_.wait_until(lock, *releaseAt_);
            } else {
                lock.unlock();
                releaseIfSilent();
                lock.lock();
            }
        }
    }

    void start(const std::vector<std::uint8_t>& samples) {
        if (device_ != 0) {
            SDL_ClearQueuedAudio(device_);
        }
        if (samples.empty() || !openOutput()) {
            return;
        }
        SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size()));
        SDL_PauseAudioDevice(device_, 0);
        releaseAt_ = Clock::now() + playingTimeOf(samples.size()) + kSilenceBeforeRelease;
    }

    // Reopened at the first output's rate, SDL converts for a device that
    // has changed meanwhile.
    bool openOutput() {
        if (device_ == 0) {
            const SDL_AudioSpec wanted = outputSpec(rate_);
            device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        }
        return device_ != 0;
    }

    void releaseIfSilent() {
        const Uint32 queued = SDL_GetQueuedAudioSize(device_);
        if (queued > 0) {
            releaseAt_ = Clock::now() + playingTimeOf(queued) + kSilenceBeforeRelease;
            return;
        }
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        releaseAt_.reset();
    }

    Clock::duration playingTimeOf(std::uint64_t bytes) const {
        return std::chrono::microseconds(bytes / kBytesPerFrame * 1'000'000 /
                                         static_cast<std::uint64_t>(rate_));
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    // Guarded by mutex_.
    const std::vector<std::uint8_t>* next_ = nullptr;
    bool stopping_ = false;
    // The thread's own while it runs.
    SDL_AudioDeviceID device_;
    const int rate_;
    std::optional<Clock::time_point> releaseAt_;
    std::thread thread_;
};

// What a sound that cannot be played plays: nothing, cutting off the last.
const std::vector<std::uint8_t> kSilence;

std::mutex playerMutex;
// Every image played since the player opened, converted to the output's
// rate: the game plays the same three images again and again. Declared
// before the player, so that it outlives the player's thread, which plays
// from it, even at exit.
std::optional<sdl2::WaveSampleCache> converted;
std::unique_ptr<SoundThread> player;

}  // namespace

namespace platform {

void openSoundPlayer() {
    const std::lock_guard lock(playerMutex);
    const FirstOutput output = openFirstOutput();
    if (output.device == 0) {
        return;
    }
    converted.emplace(output.rate);
    player = std::make_unique<SoundThread>(output);
}

void playSound(const std::uint8_t* data, std::uint32_t size) {
    const std::lock_guard lock(playerMutex);
    if (!player || data == nullptr) {
        return;
    }
    // Nothing may be thrown into the game's threads: a sound that runs out
    // of memory stays silent like any other that cannot be played.
    try {
        player->play(converted->samplesOf({data, size}));
    } catch (...) {
        player->play(kSilence);
    }
}

void closeSoundPlayer() {
    const std::lock_guard lock(playerMutex);
    if (!player) {
        return;
    }
    player.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    converted.reset();
}

}  // namespace platform
