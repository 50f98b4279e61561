// What each frame shows, decided from the game state without drawing: the
// picture panel's chord before everything, the help screen before the board
// scene, and the parts of the board scene.
#include "shell/frame/frame_description.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "game/virtual_keys.h"

// Outside the unnamed namespace, beside FrameDescription, for GoogleTest to find.
void PrintTo(const FrameDescription& frame, std::ostream* os) {
    // The strings are picked by the numeric value of the screen, so they have to stand in the
    // order of Screen's enumerators; a screen added there without a name here would read past the
    // end.
    static constexpr const char* kScreens[] = {"picture panel", "help screen", "board scene"};
    *os << kScreens[static_cast<int>(frame.screen)]
        << (frame.soundOffNotice ? ", sound-off notice" : "") << (frame.menuShown ? ", menu" : "")
        << ", items";
    // The item flags are printed even when no menu is shown, so a failure also reveals flags left
    // set without a menu; showMenu's pattern comes out as ", items 1 0 1 1".
    for (bool shown : frame.menuItemsShown) {
        *os << (shown ? " 1" : " 0");
    }
    // Indexed by OverlayScreen's numeric value in the same way; the empty first entry makes value
    // 0 print nothing.
    static constexpr const char* kOverlayScreens[] = {"", ", result card", ", pause notice",
                                                      ", records", ", settings"};
    *os << (frame.sceneSpins ? ", spins" : "") << (frame.stackShown ? ", stack" : "")
        << (frame.wellContentsShown ? ", well contents" : "")
        << (frame.besideWellShown ? ", beside the well" : "")
        << (frame.challengeGrid ? ", grid" : "")
        << kOverlayScreens[static_cast<int>(frame.overlayScreen)];
}

namespace {

// The change is applied to playing() and the result compared whole with `expected`. The name
// becomes the end of the test's name, so it must be unique in its table and hold only letters,
// digits and underscores.
struct FrameCase {
    std::string name;
    std::function<void(GameState&)> change;
    FrameDescription expected;
};

// Prints the name alone, because GoogleTest has no readable form of its own for a struct that
// holds a std::function.
void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.name;
}

// Sound on, focused, playing a Classic game with the stack shown.
GameState playing() {
    // Value-initialised, so every field not set below keeps its default; the cases count on menu,
    // help, challenge mode and the chord's keys being off here.
    GameState state{};
    state.soundOn = true;
    state.stackVisible = true;
    return state;
}

// Both keys are needed: the two cases that hold only one of them expect kPlaying.
void holdPanelChord(GameState& state) {
    state.keyState[vk::KeyX] = true;
    state.keyState[vk::KeyQ] = true;
}

// One item is blinked off so that a description that ignored menuBlink and reported all four items
// would fail.
void showMenu(GameState& state) {
    state.menuVisible = true;
    state.menuBlink = {true, false, true, true};
}

// Fields not named in these constants keep FrameDescription's defaults and are compared too, so
// each constant also states what must not be shown.
constexpr FrameDescription kPlaying{
    .stackShown = true, .wellContentsShown = true, .besideWellShown = true};
// No part of the board is named for the panel or the help screen: a description that chose the
// right screen but still filled in the stack or the well would fail.
constexpr FrameDescription kPanel{.screen = Screen::picturePanel};
constexpr FrameDescription kHelp{.screen = Screen::helpScreen};

class FrameDescriptionOf : public ::testing::TestWithParam<FrameCase> {};

// Passes the game state alone; the suite further down repeats the pattern with a play session as
// second argument.
TEST_P(FrameDescriptionOf, TheState) {
    GameState state = playing();
    GetParam().change(state);
    EXPECT_EQ(describeFrame(state), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameDescriptionOf,
    ::testing::Values(
        FrameCase{"Playing", [](GameState&) {}, kPlaying},
        FrameCase{"PanelWhileBothChordKeysAreHeld", holdPanelChord, kPanel},
        FrameCase{"NoPanelWithXAlone", [](GameState& s) { s.keyState[vk::KeyX] = true; }, kPlaying},
        FrameCase{"NoPanelWithQAlone", [](GameState& s) { s.keyState[vk::KeyQ] = true; }, kPlaying},
        FrameCase{"PanelBeforeHelpAndMenu",
                  [](GameState& s) {
                      // Panel, menu and help are all asked for at once, so the case fails if
                      // either of the others is decided before the chord.
                      holdPanelChord(s);
                      showMenu(s);
                      s.helpVisible = true;
                  },
                  kPanel},
        FrameCase{"HelpWithoutMenuOrBoard",
                  [](GameState& s) {
                      // Each of these flags would leave a mark on the board scene: the menu with
                      // its items, the spin, the challenge grid. None of them may reach the help
                      // screen's description.
                      showMenu(s);
                      s.helpVisible = true;
                      s.unfocused = true;
                      s.challengeMode = true;
                  },
                  kHelp},
        FrameCase{"SoundOffNoticeOnTheBoard",
                  [](GameState& s) { s.soundOn = false; },
                  {.soundOffNotice = true,
                   .stackShown = true,
                   .wellContentsShown = true,
                   .besideWellShown = true}},
        FrameCase{"SoundOffNoticeOnTheHelpScreen",
                  [](GameState& s) {
                      // The notice goes with the sound alone and is expected on each of the three
                      // screens, so it has to be set before the choice of screen ends the
                      // description.
                      s.soundOn = false;
                      s.helpVisible = true;
                  },
                  {.soundOffNotice = true, .screen = Screen::helpScreen}},
        FrameCase{"SoundOffNoticeAboveThePanel",
                  [](GameState& s) {
                      s.soundOn = false;
                      holdPanelChord(s);
                  },
                  {.soundOffNotice = true, .screen = Screen::picturePanel}},
        FrameCase{"MenuShowsItsBlinkingItemsAndSpins",
                  showMenu,
                  {.menuShown = true,
                   .menuItemsShown = {true, false, true, true},
                   .sceneSpins = true,
                   .stackShown = true,
                   .wellContentsShown = true,
                   .besideWellShown = true}},
        FrameCase{"UnfocusedSpinsWithoutMenu",
                  [](GameState& s) { s.unfocused = true; },
                  {.sceneSpins = true,
                   .stackShown = true,
                   .wellContentsShown = true,
                   .besideWellShown = true}},
        FrameCase{"ChallengeWithTheStackHidden",
                  [](GameState& s) {
                      // Hiding the stack clears stackShown only; the well's contents stay, which
                      // keeps the two flags from being treated as one. The grid comes from
                      // challenge mode.
                      s.challengeMode = true;
                      s.stackVisible = false;
                  },
                  {.wellContentsShown = true, .besideWellShown = true, .challengeGrid = true}}),
    [](const ::testing::TestParamInfo<FrameCase>& tested) { return tested.param.name; });

// What the play session adds: the result card in place of the menu, with
// the board square behind it, and the pause's notice over an emptied well;
// the classic view has neither over the well. The records and settings
// screens stand beside the board, square at the menu's place with nothing
// else beside its well, and keep a paused game's well empty.
struct SessionCase {
    // Like FrameCase, but the change may touch both the state and the session, as many cases need
    // the two together.
    std::string name;
    std::function<void(GameState&, PlaySession&)> change;
    FrameDescription expected;
};

void PrintTo(const SessionCase& c, std::ostream* os) {
    *os << c.name;
}

// The menu is made visible as well, so kCard proves that the card suppresses it; clearing
// resultCardShown afterwards is enough to bring kMenu back.
void endWithTheCard(GameState& state, PlaySession& session) {
    showMenu(state);
    session.gameEnded = true;
    session.resultCardShown = true;
}

// The unused state parameter gives the function the signature of SessionCase::change, so that it
// can stand in the table directly.
void pauseInPlay(GameState&, PlaySession& session) {
    session.paused = true;
}

// What kPlaying shows plus the card: no menu, no blinking items and no spin, although
// endWithTheCard turns the menu on.
constexpr FrameDescription kCard{.stackShown = true,
                                 .wellContentsShown = true,
                                 .besideWellShown = true,
                                 .overlayScreen = OverlayScreen::resultCard};
// Differs from kPlaying in two fields: the notice is added and wellContentsShown is gone, while
// the stack stays.
constexpr FrameDescription kPauseNotice{
    .stackShown = true, .besideWellShown = true, .overlayScreen = OverlayScreen::pauseNotice};
// The item pattern repeats the one in showMenu; change the two together.
constexpr FrameDescription kMenu{.menuShown = true,
                                 .menuItemsShown = {true, false, true, true},
                                 .sceneSpins = true,
                                 .stackShown = true,
                                 .wellContentsShown = true,
                                 .besideWellShown = true};

class FrameDescriptionWith : public ::testing::TestWithParam<SessionCase> {};

// A fresh session for each case, so that nothing set by one change reaches the next.
TEST_P(FrameDescriptionWith, ThePlaySession) {
    GameState state = playing();
    PlaySession session;
    GetParam().change(state, session);
    EXPECT_EQ(describeFrame(state, session), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameDescriptionWith,
    ::testing::Values(SessionCase{"TheCardInPlaceOfTheMenu", endWithTheCard, kCard},
                      SessionCase{"TheCardStandsStillWithoutTheFocus",
                                  [](GameState& s, PlaySession& p) {
                                      endWithTheCard(s, p);
                                      // Without the card a lost focus sets sceneSpins, as
                                      // UnfocusedSpinsWithoutMenu shows; here the card has to keep
                                      // it off.
                                      s.unfocused = true;
                                  },
                                  kCard},
                      SessionCase{"TheMenuOnceTheCardIsClosed",
                                  [](GameState& s, PlaySession& p) {
                                      endWithTheCard(s, p);
                                      // gameEnded stays true, so the case shows that the card's
                                      // own flag decides between card and menu, not the end of the
                                      // game.
                                      p.resultCardShown = false;
                                  },
                                  kMenu},
                      SessionCase{"TheHelpScreenOverTheCard",
                                  [](GameState& s, PlaySession& p) {
                                      endWithTheCard(s, p);
                                      s.helpVisible = true;
                                  },
                                  kHelp},
                      SessionCase{"ThePauseOverAnEmptiedWell", pauseInPlay, kPauseNotice},
                      SessionCase{"ThePausedChallengeKeepsItsGrid",
                                  [](GameState& s, PlaySession& p) {
                                      pauseInPlay(s, p);
                                      // Emptying the well for the pause must not take the grid
                                      // with it.
                                      s.challengeMode = true;
                                  },
                                  {.stackShown = true,
                                   .besideWellShown = true,
                                   .challengeGrid = true,
                                   .overlayScreen = OverlayScreen::pauseNotice}},
                      SessionCase{"TheMenuOverAPausedGame",
                                  [](GameState& s, PlaySession& p) {
                                      // The session is still paused, yet kMenu has the well's
                                      // contents and no notice: the visible menu overrides both
                                      // effects of the pause.
                                      pauseInPlay(s, p);
                                      showMenu(s);
                                  },
                                  kMenu},
                      SessionCase{"ThePauseInTheClassicViewLeavesTheWell",
                                  [](GameState& s, PlaySession& p) {
                                      pauseInPlay(s, p);
                                      // Paused stays set as well, but the whole of kPlaying is
                                      // expected: neither the notice nor the emptied well applies
                                      // in this view.
                                      p.classicView = true;
                                  },
                                  kPlaying},
                      SessionCase{"TheRecordsBesideASquareBoardInTheMenusPlace",
                                  [](GameState& s, PlaySession& p) {
                                      // Compared with kMenu, menuShown stays but the items, the
                                      // spin and besideWellShown are gone, although showMenu has
                                      // set the blinking items.
                                      showMenu(s);
                                      p.shellScreen = ShellScreen::records;
                                  },
                                  {.menuShown = true,
                                   .stackShown = true,
                                   .wellContentsShown = true,
                                   .overlayScreen = OverlayScreen::records}},
                      SessionCase{"TheSettingsOverAPauseKeepTheWellEmpty",
                                  [](GameState& s, PlaySession& p) {
                                      // showMenu is not called, so menuShown follows from the
                                      // settings screen alone. The lost focus must not start the
                                      // spin, and unlike the menu over a pause, this screen leaves
                                      // wellContentsShown off.
                                      pauseInPlay(s, p);
                                      s.unfocused = true;
                                      p.shellScreen = ShellScreen::settings;
                                  },
                                  {.menuShown = true,
                                   .stackShown = true,
                                   .overlayScreen = OverlayScreen::settings}},
                      SessionCase{"ThePauseUnderTheHelpScreen",
                                  [](GameState& s, PlaySession& p) {
                                      pauseInPlay(s, p);
                                      s.helpVisible = true;
                                  },
                                  kHelp}),
    [](const ::testing::TestParamInfo<SessionCase>& tested) { return tested.param.name; });

}  // namespace
