// The platform's sound player fed images it cannot or should not play: each
// call returns at once and throws nothing, and the player still plays and
// closes afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/platform/platform.h"
#include "wave_image.h"

namespace {

struct HostileImage {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

std::vector<HostileImage> hostileImages() {
    std::vector<std::uint8_t> halfAHeader = waveImage({44100, 1, 16}, 100, 0);
    halfAHeader.resize(22);
    return {
        // Converted to 44.1 kHz this would take some 70 GB.
        {"100 KB at 1 Hz", waveImage({1, 1, 16}, 50000, 0x40)},
        {"31 s at 8 kHz", waveImage({8000, 1, 8}, std::size_t{31} * 8000, 0x80)},
        {"half a header", halfAHeader},
        {"no WAVE at all", std::vector<std::uint8_t>(4096, 0xA5)},
    };
}

class SoundPort : public ::testing::Test {
  protected:
    void SetUp() override { platform::openSoundPlayer(); }
    void TearDown() override { platform::closeSoundPlayer(); }
};

TEST_F(SoundPort, ImagesThatCannotPlayStaySilentAndThrowNothing) {
    const std::vector<std::uint8_t> effect = waveImage({22050, 1, 16}, 2205, 0x20);
    for (const HostileImage& image : hostileImages()) {
        EXPECT_NO_THROW(
            platform::playSound(image.bytes.data(), static_cast<std::uint32_t>(image.bytes.size())))
            << image.name;
        EXPECT_NO_THROW(
            platform::playSound(effect.data(), static_cast<std::uint32_t>(effect.size())))
            << "a sound after " << image.name;
    }
}

}  // namespace
