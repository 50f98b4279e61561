// The SDL2 port's output is open only while sounds come: SDL's audio thread,
// which wakes at every buffer while a device is open, runs while a sound
// plays and ends once the player has released the output, and the next
// sound opens it again. On SDL's dummy output, which plays in real time.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "shell/platform/platform.h"
#include "wave_image.h"

namespace {

// The names of this process's threads, as Linux shows them in /proc.
std::vector<std::string> threadNames() {
    std::vector<std::string> names;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name)) {
            names.push_back(name);
        }
    }
    return names;
}

bool threadRuns(std::string_view namePrefix) {
    for (const std::string& name : threadNames()) {
        if (name.starts_with(namePrefix)) {
            return true;
        }
    }
    return false;
}

// Waits until a thread whose name starts with the prefix runs, or no longer
// runs; false only when that has not come after a generous time.
bool threadComesTo(std::string_view namePrefix, bool running) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (threadRuns(namePrefix) != running) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

constexpr std::string_view kAudioThread = "SDLAudio";
constexpr std::string_view kPlayerThread = "calvex-sound";

class SdlSoundOutput : public ::testing::Test {
  protected:
    void SetUp() override { platform::openSoundPlayer(); }
    void TearDown() override { platform::closeSoundPlayer(); }

    void playEffect() {
        platform::playSound(effect_.data(), static_cast<std::uint32_t>(effect_.size()));
    }

  private:
    // A tenth of a second.
    std::vector<std::uint8_t> effect_ = waveImage({22050, 1, 16}, 2205, 0x20);
};

TEST_F(SdlSoundOutput, IsReleasedAfterTheLastSoundAndOpenedAgainByTheNext) {
    ASSERT_TRUE(threadComesTo(kAudioThread, true)) << "open from the start";
    EXPECT_TRUE(threadComesTo(kAudioThread, false)) << "released when no sound comes";
    playEffect();
    EXPECT_TRUE(threadComesTo(kAudioThread, true)) << "opened for a sound";
    EXPECT_TRUE(threadComesTo(kAudioThread, false)) << "released after its end";
    playEffect();
    EXPECT_TRUE(threadComesTo(kAudioThread, true)) << "opened again";
}

TEST_F(SdlSoundOutput, ClosingEndsThePlayersThreadsWhetherTheOutputIsOpenOrNot) {
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "released");
        ASSERT_TRUE(threadComesTo(kAudioThread, true));
        if (!open) {
            ASSERT_TRUE(threadComesTo(kAudioThread, false));
        }
        ASSERT_TRUE(threadComesTo(kPlayerThread, true));
        platform::closeSoundPlayer();
        EXPECT_TRUE(threadComesTo(kAudioThread, false));
        EXPECT_TRUE(threadComesTo(kPlayerThread, false));
        platform::openSoundPlayer();
    }
}

}  // namespace
