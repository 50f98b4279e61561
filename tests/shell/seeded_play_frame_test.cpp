// A game started from the menu on a fixed seed, with its first pieces
// dropped where they enter, drawn with the built data.xq and saved as a PNG
// file in this test's folder in each language: the frame the page's tests
// hold the page's own frame of the same game against.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/game_lock.h"
#include "game/game_state.h"
#include "game/keyboard.h"
#include "game/piece_lifecycle.h"
#include "game/random_generator.h"
#include "game/virtual_keys.h"
#include "gl_test_window.h"
#include "sample_screens.h"
#include "saved_frame.h"
#include "shell/frame/renderer_assets.h"
#include "shell/frame/scene.h"
#include "shell/program/game_window.h"
#include "shell/texts/language.h"

namespace {

// The page's tests start their game on the same seed with as many drops.
constexpr std::uint32_t kSeed = 20270105;
constexpr int kDrops = 6;

std::uint32_t fixedSeed() {
    return kSeed;
}

void press(int key) {
    onKeyDown(key);
    onKeyUp(key);
}

class SeededPlayFrame : public testing::TestWithParam<Language> {
  protected:
    static void SetUpTestSuite() { ASSERT_TRUE(prepareRenderer(CALVEX_DATA_ARCHIVE)); }
    void TearDown() override {
        setSeedSourceForTesting(nullptr);
        setInterfaceLanguage(Language::Chinese);
    }
};

TEST_P(SeededPlayFrame, IsSavedAfterTheDropsWithTheStackTheyLeft) {
    setInterfaceLanguage(GetParam());
    setSeedSourceForTesting(fixedSeed);
    initGameState();
    newGame();
    onFocusGained();
    press(vk::Return);
    ASSERT_FALSE(gameState.menuVisible);
    for (int drop = 0; drop < kDrops; ++drop) {
        press(vk::Space);
    }
    const std::vector<std::uint8_t> pixels = drawnFrame(gameState, playSession, {});
    saveFrame(pixels, kClientWidth, kClientHeight,
              std::string("seeded-play-") + languageName(GetParam()));
    EXPECT_EQ(playSession.piecesPlaced, static_cast<std::uint32_t>(kDrops))
        << "each drop locks its piece";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SeededPlayFrame,
                         testing::Values(Language::Chinese, Language::English),
                         [](const testing::TestParamInfo<Language>& tested) {
                             return std::string(languageName(tested.param));
                         });

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new GlTestWindow);
    return RUN_ALL_TESTS();
}
