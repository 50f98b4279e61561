// The screens added to the game, drawn as the game draws them, with the
// built data.xq, in Chinese and in English, each against the frame it
// stands in: the result card and the pause's notice change nothing but the
// well they stand over; the large statistics panel, the note over the menu
// and the help screen's added lines ink only pixels that were background,
// none of them in the well. The text sizes are measured as the lines are
// drawn, and every frame is saved as a PNG file in this test's folder, for
// a person to look the screens over.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "game/play_session.h"
#include "game/virtual_keys.h"
#include "gl_test_window.h"
#include "sample_screens.h"
#include "saved_frame.h"
#include "shell/frame/help_lines.h"
#include "shell/frame/play_overlay.h"
#include "shell/frame/renderer_assets.h"
#include "shell/frame/scene.h"
#include "shell/frame/text_overlay.h"
#include "shell/texts/interface_texts.h"
#include "shell/texts/language.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

using Pixels = std::vector<std::uint8_t>;

// A frame as the game draws it: the state, the session and the facts.
struct Play {
    GameState state = playState();
    PlaySession session;
    PlayerFacts facts;
};

Pixels frameOf(const Play& play, const PlayOverlay& overlay) {
    return drawnFrame(play.state, play.session, overlay);
}

Pixels frameOf(const Play& play) {
    return frameOf(play, describeOverlay(play.state, play.session, play.facts));
}

// Window pixels, x from the left and y from the bottom, both ends included.
struct ScreenBox {
    int left;
    int bottom;
    int right;
    int top;

    bool contains(int x, int y) const { return x >= left && x <= right && y >= bottom && y <= top; }
};

// The well where the board stands square in play: from the walls' inner
// edges to the floor's top and the top of the walls, on the front faces of
// their cubes, as projected; a pixel wider each way for the edges' blend.
ScreenBox wellBox() {
    // Board cell (c, r) is centred at (-5 + 2c, 20 - 2r, -60); the well is
    // columns 1 to 10 and rows 1 to 20.
    const WindowPoint topLeft = projectEyePoint(-5 + 2 * 1 - 1, 20 - 2 * 1 + 1, -59);
    const WindowPoint bottomRight = projectEyePoint(-5 + 2 * 10 + 1, 20 - 2 * 20 - 1, -59);
    return {static_cast<int>(std::floor(topLeft.x)) - 1,
            static_cast<int>(std::floor(bottomRight.y)) - 1,
            static_cast<int>(std::ceil(bottomRight.x)) + 1,
            static_cast<int>(std::ceil(topLeft.y)) + 1};
}

bool lit(const Pixels& pixels, std::size_t at) {
    return pixels[at] != 0 || pixels[at + 1] != 0 || pixels[at + 2] != 0;
}

bool differs(const Pixels& a, const Pixels& b, std::size_t at) {
    return !std::equal(&a[at], &a[at] + 3, &b[at]);
}

// How the pixels of a frame differ from the frame it stands in.
struct Difference {
    int pixels = 0;
    int outsideTheWell = 0;
    // Pixels that differ where the frame before showed something.
    int overTheScene = 0;
};

Difference differenceOf(const Pixels& before, const Pixels& after) {
    const ScreenBox well = wellBox();
    Difference difference;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * kWidth + x) * 3;
            if (!differs(before, after, at)) {
                continue;
            }
            ++difference.pixels;
            difference.outsideTheWell += well.contains(x, y) ? 0 : 1;
            difference.overTheScene += lit(before, at) ? 1 : 0;
        }
    }
    return difference;
}

// An ended game with 12 rows at level 3, the card standing over it.
Play anEndedGame(bool challenge) {
    Play play;
    play.state.menuVisible = true;
    play.state.challengeMode = challenge;
    play.state.linesCleared = 12;
    play.state.level = 3;
    play.session.gameNumber = 2;
    play.session.piecesPlaced = 57;
    play.session.playMilliseconds = 185'000;
    play.session.gameEnded = true;
    play.session.resultCardShown = true;
    play.facts.lastStored = StoredResult{2, challenge ? 1 : 3, false};
    return play;
}

// The same game before the card: in play, square, without the menu.
Play withoutTheCard(Play play) {
    play.state.menuVisible = false;
    play.session.resultCardShown = false;
    return play;
}

class AddedScreens : public testing::TestWithParam<Language> {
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
};

TEST_P(AddedScreens, TheResultCardChangesOnlyTheWell) {
    for (const bool challenge : {false, true}) {
        SCOPED_TRACE(challenge ? "Challenge" : "Classic");
        const Play card = anEndedGame(challenge);
        const Pixels after = frameOf(card);
        saveFrame(after, kWidth, kHeight, named(challenge ? "card-challenge" : "card"));
        const Difference difference = differenceOf(frameOf(withoutTheCard(card)), after);
        EXPECT_GT(difference.pixels, 5000) << "the card is drawn";
        EXPECT_EQ(difference.outsideTheWell, 0);
    }
}

// The stack stays in sight under the card: the card's shade darkens the
// cells behind it, and those below it keep their every pixel.
TEST_P(AddedScreens, TheStackShowsUnderTheCard) {
    for (const bool challenge : {false, true}) {
        SCOPED_TRACE(challenge ? "Challenge" : "Classic");
        const Play card = anEndedGame(challenge);
        const Pixels before = frameOf(withoutTheCard(card));
        const Pixels after = frameOf(card);
        const ScreenBox well = wellBox();
        int stackKept = 0;
        int stackDimmed = 0;
        for (int y = well.bottom; y <= well.top; ++y) {
            for (int x = well.left; x <= well.right; ++x) {
                const std::size_t at = (static_cast<std::size_t>(y) * kWidth + x) * 3;
                if (!lit(before, at)) {
                    continue;
                }
                stackKept += differs(before, after, at) ? 0 : 1;
                stackDimmed += lit(after, at) && after[at] < before[at] ? 1 : 0;
            }
        }
        EXPECT_GT(stackKept, 5000) << "the rows below the card";
        EXPECT_GT(stackDimmed, 5000) << "the rows behind the card";
    }
}

TEST_P(AddedScreens, ThePauseEmptiesTheWellUnderItsNotice) {
    Play paused;
    paused.session.paused = true;
    Play playing;
    const Pixels before = frameOf(playing);
    const Pixels after = frameOf(paused);
    saveFrame(after, kWidth, kHeight, named("pause"));
    const Difference difference = differenceOf(before, after);
    EXPECT_GT(difference.pixels, 20000) << "the stack and the piece are hidden";
    EXPECT_EQ(difference.outsideTheWell, 0);
    // The well holds nothing but the notice: its only lit pixels are text,
    // white or grey, where the stack stood in colours.
    const ScreenBox well = wellBox();
    int coloured = 0;
    for (int y = well.bottom + 30; y <= well.top - 30; ++y) {
        for (int x = well.left + 30; x <= well.right - 30; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * kWidth + x) * 3;
            coloured += after[at] != after[at + 1] || after[at] != after[at + 2] ? 1 : 0;
        }
    }
    EXPECT_EQ(coloured, 0);
}

// The large panel in the bottom left corner, over every screen it shares.
TEST_P(AddedScreens, ThePanelInksOnlyBackgroundOutsideTheWell) {
    std::vector<std::pair<std::string, Play>> screens;
    Play menu;
    menu.state.menuVisible = true;
    menu.state.menuBlink = {true, true, true, true};
    screens.emplace_back("menu", menu);
    screens.emplace_back("play", Play{});
    Play help;
    help.state = helpState();
    screens.emplace_back("help", help);
    screens.emplace_back("card", anEndedGame(false));
    Play paused;
    paused.session.paused = true;
    screens.emplace_back("pause", paused);
    for (auto& [name, play] : screens) {
        SCOPED_TRACE(name);
        play.facts.bestClassicRows = 88888;
        play.state.linesCleared = 88888;
        play.session.playMilliseconds = 5'999'000;
        const Pixels before = frameOf(play);
        play.session.panelVisible = true;
        const Pixels after = frameOf(play);
        saveFrame(after, kWidth, kHeight, named(name + "-with-panel"));
        const Difference difference = differenceOf(before, after);
        EXPECT_GT(difference.pixels, 2000) << "the panel is drawn";
        EXPECT_EQ(difference.outsideTheWell, difference.pixels);
        EXPECT_EQ(difference.overTheScene, 0);
    }
}

TEST_P(AddedScreens, TheNoteOverTheMenuInksOnlyBackground) {
    for (const float spin : {0.0f, 90.0f, 200.0f}) {
        SCOPED_TRACE(spin);
        Play menu;
        menu.state.menuVisible = true;
        menu.state.menuBlink = {true, true, true, true};
        menu.state.sceneSpin = spin;
        const Pixels before = frameOf(menu);
        menu.session.paused = true;
        const Pixels after = frameOf(menu);
        if (spin == 0.0f) {
            saveFrame(after, kWidth, kHeight, named("menu-over-a-paused-game"));
        }
        const Difference difference = differenceOf(before, after);
        EXPECT_GT(difference.pixels, 500) << "the note is drawn";
        EXPECT_EQ(difference.outsideTheWell, difference.pixels);
        EXPECT_EQ(difference.overTheScene, 0);
    }
}

// The ink of help lines alone, on a cleared frame.
Pixels inkOf(const HelpLines& lines) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const HelpLine& line : lines) {
        drawText(line.text.data(), static_cast<std::int32_t>(line.text.size()), line.x, line.y,
                 1.0f, 1.0f, 1.0f);
    }
    return readFramePixels();
}

// However the showcase piece turns and whichever shape it shows, the lines
// added below the first ones keep clear of it and of the other lines: no
// pixel they ink is lit in the screen without them, where the piece, drawn
// after the text, would hide them.
TEST_P(AddedScreens, TheAddedHelpLinesInkOnlyBackground) {
    Play help;
    help.state = helpState();
    help.facts.keys.pause = {{100, "Keypad 4"}, {vk::Pause, "Pause"}};
    for (int shape = 0; shape <= 8; ++shape) {
        for (const float angle : {0.0f, 45.0f, 90.0f, 135.0f}) {
            SCOPED_TRACE(std::to_string(shape) + " at " + std::to_string(angle));
            help.state.helpShape = shape;
            help.state.helpAngles = {angle, 2 * angle, angle / 2};
            const PlayOverlay overlay = describeOverlay(help.state, help.session, help.facts);
            PlayOverlay firstLines = overlay;
            firstLines.helpLines.resize(kFirstHelpLineCount);
            const HelpLines added(overlay.helpLines.begin() + kFirstHelpLineCount,
                                  overlay.helpLines.end());
            if (shape == 3 && angle == 0.0f) {
                saveFrame(frameOf(help, overlay), kWidth, kHeight, named("help"));
            }
            const Pixels scene = frameOf(help, firstLines);
            const Pixels ink = inkOf(added);
            int inked = 0;
            int overTheScene = 0;
            for (std::size_t at = 0; at < ink.size(); at += 3) {
                inked += lit(ink, at) ? 1 : 0;
                overTheScene += lit(ink, at) && lit(scene, at) ? 1 : 0;
            }
            EXPECT_GT(inked, 2000) << "the added lines are drawn";
            EXPECT_EQ(overTheScene, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, AddedScreens,
                         testing::Values(Language::Chinese, Language::English),
                         [](const testing::TestParamInfo<Language>& tested) {
                             return std::string(languageName(tested.param));
                         });

// The rows of window pixels a line inks, drawn alone at its size.
int inkHeightOf(const std::u16string& line, TextSize size) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawTextLine(line, -5.0f, 0.0f, 1.0f, 1.0f, 1.0f, size);
    const Pixels pixels = readFramePixels();
    int lowest = kHeight;
    int highest = -1;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (lit(pixels, (static_cast<std::size_t>(y) * kWidth + x) * 3)) {
                lowest = std::min(lowest, y);
                highest = std::max(highest, y);
            }
        }
    }
    return highest < lowest ? 0 : highest - lowest + 1;
}

class TextHeights : public AddedScreens {};

// The card's title and the pause's title stand at least three times as high
// as the body's text, to be read across a room, and the large panel's text
// at least twice as high as the classic panel's: each measured at 800 x 600
// from the top of the highest glyph to the foot of the lowest.
TEST_P(TextHeights, AreLargeEnoughToReadFromAfar) {
    const Play card = anEndedGame(false);
    const PlayOverlay cardOverlay = describeOverlay(card.state, card.session, card.facts);
    Play paused;
    paused.session.paused = true;
    paused.session.panelVisible = true;
    const PlayOverlay pauseOverlay = describeOverlay(paused.state, paused.session, paused.facts);
    Play classic = paused;
    classic.session.classicView = true;
    const PlayOverlay classicOverlay =
        describeOverlay(classic.state, classic.session, classic.facts);

    const int cardTitle = inkHeightOf(cardOverlay.resultCard.title, TextSize::title);
    const int pauseTitle = inkHeightOf(pauseOverlay.pauseNotice.title, TextSize::title);
    int panel = 0;
    for (const std::u16string& line : pauseOverlay.panelLines) {
        panel = std::max(panel, inkHeightOf(line, TextSize::large));
    }
    int classicPanel = 0;
    for (const std::u16string& line : classicOverlay.panelLines) {
        classicPanel = std::max(classicPanel, inkHeightOf(line, TextSize::body));
    }
    std::printf("%s at 800 x 600: card title %d px, pause title %d px, panel %d px (classic %d)\n",
                languageName(GetParam()), cardTitle, pauseTitle, panel, classicPanel);
    RecordProperty("cardTitlePixels", cardTitle);
    RecordProperty("pauseTitlePixels", pauseTitle);
    RecordProperty("panelPixels", panel);
    RecordProperty("classicPanelPixels", classicPanel);
    EXPECT_GE(cardTitle, 3 * classicPanel);
    EXPECT_GE(pauseTitle, 3 * classicPanel);
    EXPECT_GE(panel, 2 * classicPanel);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TextHeights,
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
