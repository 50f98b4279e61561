// The records and settings screens and the notices of the player's files,
// drawn as the game draws them, with the built data.xq, in Chinese and in
// English: each screen inks only pixels left of the well, none of them lit
// in the frame it stands in (the board square at the menu's place, nothing
// else beside its well), and the notices ink nothing in the well, in play
// and in the menu, where they shade only background. Every frame is saved as a PNG
// file in this test's folder, for a person to look the screens over.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "game/play_session.h"
#include "game/virtual_keys.h"
#include "gl_test_window.h"
#include "sample_screens.h"
#include "saved_frame.h"
#include "shell/frame/play_overlay.h"
#include "shell/frame/renderer_assets.h"
#include "shell/frame/scene.h"
#include "shell/frame/text_overlay.h"
#include "shell/program/overlay_screens.h"
#include "shell/program/records_table.h"
#include "shell/program/settings_screen.h"
#include "shell/texts/interface_texts.h"
#include "shell/texts/language.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

using Pixels = std::vector<std::uint8_t>;

struct Play {
    GameState state = playState();
    PlaySession session;
};

Pixels frameOf(const Play& play, const PlayOverlay& overlay) {
    return drawnFrame(play.state, play.session, overlay);
}

// The frame with the game's own overlay and nothing of the shell's.
PlayOverlay ownOverlayOf(const Play& play) {
    return describeOverlay(play.state, play.session, PlayerFacts{});
}

// The well's left edge in window pixels: the outer face of the left wall,
// with the board at its place in play (board cell (c, r) centred at
// (-5 + 2c, 20 - 2r, -60)) or beside the menu (at (7 + 2c, 20 - 2r, -65)),
// where it stands under the screens. The wall's top and bottom rows stand
// nearest the edge in perspective; a pixel is left for the edge's blend.
int wellLeftOf(bool besideTheMenu) {
    const double x = besideTheMenu ? 7.0 - 1.0 : -5.0 - 1.0;
    const double z = besideTheMenu ? -64.0 : -59.0;
    const WindowPoint top = projectEyePoint(x, 21.0, z);
    const WindowPoint bottom = projectEyePoint(x, 20.0 - 2.0 * 21.0 - 1.0, z);
    return static_cast<int>(std::floor(std::min(top.x, bottom.x))) - 1;
}

bool lit(const Pixels& pixels, std::size_t at) {
    return pixels[at] != 0 || pixels[at + 1] != 0 || pixels[at + 2] != 0;
}

bool differs(const Pixels& a, const Pixels& b, std::size_t at) {
    return a[at] != b[at] || a[at + 1] != b[at + 1] || a[at + 2] != b[at + 2];
}

struct Difference {
    int pixels = 0;
    // Right of the well's left edge: in the well or beyond it.
    int fromTheWellOn = 0;
    // Where the frame before showed something.
    int overTheScene = 0;
    // In the gold of the chosen row and the last game.
    int gold = 0;
};

bool isGold(const Pixels& pixels, std::size_t at) {
    return pixels[at] > 200 && pixels[at + 1] > 150 && pixels[at + 1] < 230 && pixels[at + 2] < 110;
}

Difference differenceOf(const Pixels& before, const Pixels& after, int wellLeft) {
    Difference difference;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * kWidth + x) * 3;
            if (!differs(before, after, at)) {
                continue;
            }
            ++difference.pixels;
            difference.fromTheWellOn += x >= wellLeft ? 1 : 0;
            difference.overTheScene += lit(before, at) ? 1 : 0;
            difference.gold += isGold(after, at) ? 1 : 0;
        }
    }
    return difference;
}

GameRecord aRecord(GameMode mode, std::uint32_t rows, std::int64_t endedAt) {
    GameRecord record;
    record.mode = mode;
    record.rows = rows;
    record.level = 7;
    record.pieces = 88888;
    record.playSeconds = 359'999;
    record.endedAt = endedAt;
    record.utcOffsetMinutes = 480;
    return record;
}

// Ten Classic records with the widest counts, three of Challenge, and the
// last game in the Classic tenth place: every line the screen can draw.
RecordsTable fullRecords(Language language) {
    std::vector<GameRecord> records;
    for (std::uint32_t place = 1; place <= 10; ++place) {
        records.push_back(aRecord(GameMode::Classic, 99'999 - place, 1'798'783'500 + place));
    }
    for (std::uint32_t place = 1; place <= 3; ++place) {
        records.push_back(aRecord(GameMode::Challenge, 40 - place, 1'798'783'500 + place));
    }
    return recordsTableOf(records, LastGamePlace{GameMode::Classic, 10}, language);
}

// The settings screen waiting for drop's key after one that another action
// holds, with every key list as long as its default's.
SettingsScreenView aRefusedKey(Language language) {
    Settings settings = defaultSettings();
    settings.bindings[static_cast<std::size_t>(Action::Left)] = {vk::Left, 100};
    SettingsScreen screen(settings, language);
    for (int row = 0; row < 4; ++row) {
        screen.press(vk::Down);
    }
    screen.press(vk::Return);
    screen.press(vk::Left);
    return screen.view();
}

// The menu over a game, turned away, and the screen opened over it: the
// board stands square at the menu's place.
Play withScreen(ShellScreen screen, bool paused) {
    Play play;
    play.state.menuVisible = !paused;
    play.state.menuBlink = {true, true, true, true};
    play.state.sceneSpin = 75.0f;
    play.state.levelLamps.fill(true);
    play.session.paused = paused;
    play.session.panelVisible = true;
    play.session.shellScreen = screen;
    return play;
}

class ShellScreens : public testing::TestWithParam<Language> {
  protected:
    static void SetUpTestSuite() {
        createTextFont();
        ASSERT_TRUE(prepareRenderer(CALVEX_DATA_ARCHIVE));
    }
    void SetUp() override { setInterfaceLanguage(GetParam()); }
    void TearDown() override { setInterfaceLanguage(Language::Chinese); }

    static std::string named(const std::string& screen) {
        return screen + "-" + languageName(GetParam());
    }

    // The screen's page against the frame it stands in.
    static Difference drawnBeside(const Play& play, const PlayOverlay& withPage,
                                  const std::string& name) {
        const Pixels before = frameOf(play, ownOverlayOf(play));
        const Pixels after = frameOf(play, withPage);
        saveFrame(after, kWidth, kHeight, named(name));
        return differenceOf(before, after, wellLeftOf(true));
    }
};

TEST_P(ShellScreens, TheRecordsScreenInksOnlyBackgroundLeftOfTheWell) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "over the pause" : "over the menu");
        const Play play = withScreen(ShellScreen::records, paused);
        PlayOverlay overlay = ownOverlayOf(play);
        overlay.recordsPage = recordsPageOf(fullRecords(GetParam()));
        const Difference difference =
            drawnBeside(play, overlay, paused ? "records-over-the-pause" : "records");
        EXPECT_GT(difference.pixels, 8000) << "the records are drawn";
        EXPECT_EQ(difference.fromTheWellOn, 0);
        EXPECT_EQ(difference.overTheScene, 0);
        EXPECT_GT(difference.gold, 300) << "the title and the last game's row";
    }
}

TEST_P(ShellScreens, TheRecordsScreenWithoutRecordsSaysSo) {
    const Play play = withScreen(ShellScreen::records, false);
    PlayOverlay overlay = ownOverlayOf(play);
    overlay.recordsPage = recordsPageOf(recordsTableOf({}, std::nullopt, GetParam()));
    const Difference difference = drawnBeside(play, overlay, "records-empty");
    EXPECT_GT(difference.pixels, 800) << "the title, the modes, their words and the key";
    EXPECT_EQ(difference.fromTheWellOn, 0);
    EXPECT_EQ(difference.overTheScene, 0);
}

TEST_P(ShellScreens, TheSettingsScreenInksOnlyBackgroundLeftOfTheWell) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "over the pause" : "over the menu");
        const Play play = withScreen(ShellScreen::settings, paused);
        PlayOverlay overlay = ownOverlayOf(play);
        overlay.settingsPage = settingsPageOf(aRefusedKey(GetParam()));
        const Difference difference =
            drawnBeside(play, overlay, paused ? "settings-over-the-pause" : "settings");
        EXPECT_GT(difference.pixels, 4000) << "the settings are drawn";
        EXPECT_EQ(difference.fromTheWellOn, 0);
        EXPECT_EQ(difference.overTheScene, 0);
        EXPECT_GT(difference.gold, 300) << "the title, the chosen row and the notice";
    }
}

// A records file that cannot be written: its notice, with a long path,
// over play and over the menu, where they shade only the
// background above the menu's items and the preview. The board turning in
// the menu passes under them for the few seconds they stand.
TEST_P(ShellScreens, TheNoticesInkNothingInTheWell) {
    const std::vector<std::u16string> notices = pageLinesOf({filledText(
        Text::NoticeRecordsFile, {{"problem",
                                   "cannot save the result in /home/a-player/.local/share/"
                                   "calvex/records.tsv: Permission denied"}})});
    struct Shown {
        std::string name;
        Play play;
        bool besideTheMenu;
    };
    std::vector<Shown> screens = {{"play", Play{}, false}};
    Play menu;
    menu.state.menuVisible = true;
    menu.state.menuBlink = {true, true, true, true};
    screens.push_back({"menu", menu, true});
    for (const Shown& shown : screens) {
        SCOPED_TRACE(shown.name);
        PlayOverlay overlay = ownOverlayOf(shown.play);
        const Pixels before = frameOf(shown.play, overlay);
        overlay.fileNotices = notices;
        const Pixels after = frameOf(shown.play, overlay);
        saveFrame(after, kWidth, kHeight, named("notices-in-" + shown.name));
        const Difference difference = differenceOf(before, after, wellLeftOf(shown.besideTheMenu));
        EXPECT_GT(difference.pixels, 1000) << "the notices are drawn";
        EXPECT_EQ(difference.fromTheWellOn, 0);
        EXPECT_EQ(difference.overTheScene, 0) << "the menu's items, the preview, the well";
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ShellScreens,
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
