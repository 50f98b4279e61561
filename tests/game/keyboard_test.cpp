/*
 * Checks what key presses do on each screen: in the menu, in help, during play and without focus.
 * A press records the key as held, and each key-down then acts for all keys held at that moment,
 * in a fixed order and whichever key caused it. Many tests therefore press without releasing,
 * while tap releases at once so that nothing carries over. Results are read from gameState,
 * playSession and the recorded effects.
 */
#include <gtest/gtest.h>

#include "game/keyboard.h"
#include "game/piece_lifecycle.h"
#include "game/play_session.h"
#include "game/virtual_keys.h"
#include "game_fixture.h"

namespace {

using Keyboard = GameTest;

TEST_F(Keyboard, KeysActWhilePlaying) {
    struct Case {
        int key;
        int column;
        int row;
        int shape;
    };
    // Up leaves the square's shape at 4, as it looks the same however it is turned. Enter and a
    // plain letter do nothing during play.
    const Case cases[] = {
        {vk::Down, 5, 6, 4}, {vk::Left, 4, 5, 4},   {vk::Right, 6, 5, 4},
        {vk::Up, 5, 5, 4},   {vk::Return, 5, 5, 4}, {vk::letter('A'), 5, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Returns the square to (5, 5), so each expected position is one step from there.
        startPlaying();
        tap(c.key);
        EXPECT_EQ(gameState.pieceColumn, c.column);
        EXPECT_EQ(gameState.pieceRow, c.row);
        EXPECT_EQ(gameState.currentShape, c.shape);
        EXPECT_FALSE(gameState.menuVisible);
    }
}

// The shell's screens take the keys themselves: a key that reaches the
// game while one is open (the pad's) is held and does nothing else.
TEST_F(Keyboard, NoKeyActsWhileAScreenOfTheShellIsOpen) {
    for (const ShellScreen screen : {ShellScreen::records, ShellScreen::settings}) {
        startPlaying();
        // With the menu up, these keys would otherwise have work to do: Down would move the
        // highlight, Enter would start a game and Escape would close the menu.
        gameState.menuVisible = true;
        playSession.shellScreen = screen;
        const GameState before = gameState;
        for (const int key : {vk::Down, vk::Return, vk::Escape, vk::KeyM, vk::Tab}) {
            press(key);
            EXPECT_TRUE(gameState.keyState[static_cast<std::size_t>(key)]) << key;
            // The release has to come before the comparison, because fieldsOf includes the held
            // keys.
            release(key);
        }
        EXPECT_EQ(fieldsOf(gameState), fieldsOf(before));
        EXPECT_FALSE(playSession.panelVisible);
        EXPECT_TRUE(effects().empty());
        playSession.shellScreen = ShellScreen::none;
    }
}

TEST_F(Keyboard, SpaceDropsAndLocks) {
    startPlaying();
    tap(vk::Space);
    // The square lands on the floor and leaves its tile, 6, in row 20. The next piece is already
    // waiting in row 1.
    EXPECT_EQ(cellAt(5, 20), 6);
    EXPECT_EQ(gameState.pieceRow, 1);
}

// Three key-downs happen while Down is held, so the row goes from 5 to 8. Left is held for the
// last two of them, taking the column from 5 to 3.
TEST_F(Keyboard, DownHeldWhileLeftIsPressedStepsThenShifts) {
    startPlaying();
    press(vk::Down);
    press(vk::Left);
    press(vk::Left);  // auto-repeat
    EXPECT_EQ(gameState.pieceRow, 8);
    EXPECT_EQ(gameState.pieceColumn, 3);
}

TEST_F(Keyboard, LeftAndRightHeldTogetherCancel) {
    startPlaying();
    press(vk::Left);
    press(vk::Right);
    // Left alone gives column 4. With both held, the piece goes right to 5 and back left to 4
    // within one key-down.
    EXPECT_EQ(gameState.pieceColumn, 4) << "Left alone moved it; then right and left";
    press(vk::Right);
    EXPECT_EQ(gameState.pieceColumn, 4);
}

TEST_F(Keyboard, UpHeldWithSpaceTurnsThenDrops) {
    startPlaying();
    placePiece(7, 4, 5);  // standing bar in column 5
    press(vk::Up);
    EXPECT_EQ(gameState.currentShape, 0);
    // Up is still held, so this key-down turns the bar from 0 back to 7 before the drop. Without
    // that turn it would land lying flat.
    press(vk::Space);
    // The bar turned back to standing, then dropped to rows 17..20.
    for (int row = 17; row <= 20; ++row) {
        EXPECT_EQ(cellAt(5, row), 2) << row;
    }
}

TEST_F(Keyboard, SpaceHeldWithEnterStartsANewGameWhenTheDropEndsTheGame) {
    startPlaying();
    layOutTheLastLock();
    gameState.menuSelection = kMenuClassic;
    // Enter has no effect yet but stays held, which is what lets it act later.
    press(vk::Return);  // nothing while playing
    EXPECT_FALSE(gameState.menuVisible);
    // Everything happens in one key-down: the square locks, the next piece has no room, the menu
    // comes up, and the held Enter then finds Classic highlighted and starts a new game.
    press(vk::Space);  // drop, game over, menu shown, then Enter acts
    EXPECT_FALSE(gameState.menuVisible);
    EXPECT_EQ(cellAt(1, 1), kEmptyTile) << "a new game on an empty well";
}

TEST_F(Keyboard, EscapeTogglesTheMenuOnEveryKeyDownWhileHeld) {
    press(vk::Escape);
    EXPECT_FALSE(gameState.menuVisible);
    press(vk::Escape);
    EXPECT_TRUE(gameState.menuVisible);
    // A different key is pressed, but Escape is still held and toggles the menu once more. After
    // its release the same letter changes nothing.
    press(vk::letter('Z'));
    EXPECT_FALSE(gameState.menuVisible);
    release(vk::Escape);
    press(vk::letter('Z'));
    EXPECT_FALSE(gameState.menuVisible);
    // One reset for each of the three toggles, and none for the last press.
    EXPECT_EQ(count(effect::ColourReset{}), 3);
}

TEST_F(Keyboard, EscapeResetsHighlightSpinAndHelp) {
    gameState.menuSelection = kMenuExit;
    gameState.sceneSpin = 90.0f;
    // Together with the menu flag from the fixture this is the help screen, so Escape has to clear
    // both flags.
    gameState.helpVisible = true;
    tap(vk::Escape);
    EXPECT_EQ(gameState.menuSelection, kMenuClassic);
    EXPECT_EQ(gameState.sceneSpin, 0.0f);
    EXPECT_FALSE(gameState.helpVisible);
    EXPECT_FALSE(gameState.menuVisible);
}

TEST_F(Keyboard, EscapeResetsTheColourWhetherSoundIsOnOrNot) {
    gameState.soundOn = false;
    tap(vk::Escape);
    gameState.soundOn = true;
    tap(vk::Escape);
    // Compares the whole list, so an additional effect of any kind would fail as well.
    EXPECT_EQ(effects(), (std::vector<Effect>{effect::ColourReset{}, effect::ColourReset{}}));
}

TEST_F(Keyboard, HighlightMovesWithinTheMenuAndSoundsOnlyWhenItMoves) {
    tap(vk::Up);
    EXPECT_EQ(gameState.menuSelection, kMenuClassic);
    EXPECT_EQ(count(effect::MenuMove{}), 0);
    // The items are numbered 1 to 4. The fourth Down finds the highlight already on the last one,
    // so four presses make only three moves and three sounds.
    for (int expected : {2, 3, 4, 4}) {
        tap(vk::Down);
        EXPECT_EQ(gameState.menuSelection, expected);
    }
    EXPECT_EQ(count(effect::MenuMove{}), 3);
    tap(vk::Up);
    EXPECT_EQ(gameState.menuSelection, kMenuHelp);
    EXPECT_EQ(count(effect::MenuMove{}), 4);
    gameState.soundOn = false;
    tap(vk::Up);
    EXPECT_EQ(gameState.menuSelection, kMenuChallenge);
    // The highlight still moves with the sound off, but the count stays at 4.
    EXPECT_EQ(count(effect::MenuMove{}), 4);
}

TEST_F(Keyboard, DownHeldInTheMenuMovesBeforeEnterActs) {
    press(vk::Down);
    // Down is held and acts first, moving the highlight from Challenge to Help, so it is Help that
    // Enter opens.
    press(vk::Return);
    EXPECT_EQ(gameState.menuSelection, kMenuHelp);
    EXPECT_TRUE(gameState.helpVisible);
}

// The screen states: menu, help, playing, help over play.
struct Screen {
    bool menu;
    bool help;
    bool operator==(const Screen&) const = default;
};

// Two flags make four screens. Help opened from the menu keeps the menu flag set, while the help
// flag alone means that a game is running behind it.
constexpr Screen kMenu{true, false};
constexpr Screen kHelp{true, true};
constexpr Screen kPlaying{false, false};
constexpr Screen kHelpOverPlay{false, true};

TEST_F(Keyboard, MenuTransitions) {
    struct Case {
        const char* what;
        Screen from;
        std::int8_t selection;
        int key;
        Screen to;
        // Tells resuming from restarting: Escape returns to the game in progress, while Enter on
        // Classic or Challenge begins another.
        bool newGameStarted;
    };
    const Case cases[] = {
        {"menu, escape", kMenu, kMenuHelp, vk::Escape, kPlaying, false},
        {"menu, enter on classic", kMenu, kMenuClassic, vk::Return, kPlaying, true},
        {"menu, enter on challenge", kMenu, kMenuChallenge, vk::Return, kPlaying, true},
        {"menu, enter on help", kMenu, kMenuHelp, vk::Return, kHelp, false},
        {"help, escape", kHelp, kMenuHelp, vk::Escape, kPlaying, false},
        {"help, enter on classic", kHelp, kMenuClassic, vk::Return, kHelpOverPlay, true},
        {"help, enter on challenge", kHelp, kMenuChallenge, vk::Return, kHelpOverPlay, true},
        {"help, enter on help", kHelp, kMenuHelp, vk::Return, kHelp, false},
        {"playing, escape", kPlaying, kMenuChallenge, vk::Escape, kMenu, false},
        {"help over play, escape", kHelpOverPlay, kMenuClassic, vk::Escape, kMenu, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty board, no held keys and default flags before its own screen is
        // set.
        GameTest::SetUp();
        gameState.menuVisible = c.from.menu;
        gameState.helpVisible = c.from.help;
        gameState.menuSelection = c.selection;
        setCell(3, 20, 7);  // marks the game in progress
        tap(c.key);
        EXPECT_EQ((Screen{gameState.menuVisible, gameState.helpVisible}), c.to);
        // A new game empties the well, so the marking tile at (3, 20) is gone exactly when one was
        // started.
        EXPECT_EQ(cellAt(3, 20) == kEmptyTile, c.newGameStarted);
        EXPECT_FALSE(gameState.quitRequested);
    }
}

TEST_F(Keyboard, GameOverReturnsToTheScreenBehindThePlay) {
    for (const Screen from : {kPlaying, kHelpOverPlay}) {
        GameTest::SetUp();
        gameState.menuVisible = from.menu;
        gameState.helpVisible = from.help;
        // These tiles stand where the next piece appears, so it has no room and the game ends.
        for (int column = 5; column <= 7; ++column) {
            setCell(column, 1, 5);
        }
        // The square already rests on the floor in rows 19 and 20, so the Down press locks it.
        placePiece(4, 1, 19);
        tap(vk::Down);
        // Game over raises the menu flag and leaves the help flag alone, so help over play turns
        // into the help screen.
        EXPECT_EQ((Screen{gameState.menuVisible, gameState.helpVisible}),
                  from.help ? kHelp : kMenu);
    }
}

TEST_F(Keyboard, EnterOnExitRequestsQuitFromMenuAndHelp) {
    for (const Screen from : {kMenu, kHelp}) {
        // Starts from a fresh state, which also clears the quit request left by the first round.
        GameTest::SetUp();
        gameState.helpVisible = from.help;
        gameState.menuSelection = kMenuExit;
        tap(vk::Return);
        EXPECT_TRUE(gameState.quitRequested);
    }
}

TEST_F(Keyboard, ClassicShowsTheBoardChallengeKeepsItsVisibility) {
    gameState.stackVisible = false;
    gameState.menuSelection = kMenuChallenge;
    tap(vk::Return);
    EXPECT_TRUE(gameState.challengeMode);
    EXPECT_FALSE(gameState.stackVisible) << "a hidden board stays hidden until the first lock";
    // The drop locks the first piece, and that lock makes the hidden board visible.
    tap(vk::Space);
    EXPECT_TRUE(gameState.stackVisible);

    // Hidden again by hand, so that only the start of a Classic game can bring it back.
    gameState.stackVisible = false;
    gameState.menuVisible = true;
    gameState.menuSelection = kMenuClassic;
    tap(vk::Return);
    EXPECT_FALSE(gameState.challengeMode);
    EXPECT_TRUE(gameState.stackVisible);
}

TEST_F(Keyboard, WithoutFocusOnlyEscapeAndMAct) {
    startPlaying();
    onFocusLost();
    for (int key : {vk::Down, vk::Left, vk::Right, vk::Up, vk::Space}) {
        tap(key);
    }
    EXPECT_EQ(gameState.pieceColumn, 5);
    EXPECT_EQ(gameState.pieceRow, 5);
    EXPECT_EQ(cellAt(5, 20), kEmptyTile);
    // The sound switch and the menu still answer. Enter does not, even with the menu open and Exit
    // highlighted.
    tap(vk::KeyM);
    EXPECT_FALSE(gameState.soundOn);
    tap(vk::Escape);
    EXPECT_TRUE(gameState.menuVisible);
    gameState.menuSelection = kMenuExit;
    tap(vk::Return);
    EXPECT_FALSE(gameState.quitRequested);
}

TEST_F(Keyboard, FocusGainedStandsTheSceneSquare) {
    onFocusLost();
    // Set after the focus is lost, so the zero below can only come from regaining it.
    gameState.sceneSpin = 33.0f;
    onFocusGained();
    EXPECT_FALSE(gameState.unfocused);
    EXPECT_EQ(gameState.sceneSpin, 0.0f);
}

TEST_F(Keyboard, AKeyReleasedWithoutFocusStaysHeld) {
    startPlaying();
    press(vk::Left);
    onFocusLost();  // the key-up goes to another window
    onFocusGained();
    // Left was pressed once and took the piece to column 4. It still counts as held, so an
    // unrelated key moves the piece on to 3.
    press(vk::letter('A'));
    EXPECT_EQ(gameState.pieceColumn, 3);
    release(vk::Left);
    press(vk::letter('A'));
    EXPECT_EQ(gameState.pieceColumn, 3);
}

TEST_F(Keyboard, HeldMTogglesTheSoundOnEveryRepeat) {
    for (bool expected : {false, true, false}) {
        // Pressed three times without a release, as auto-repeat does. Each press switches the
        // sound, unlike Pause and Tab, which act only on the first.
        press(vk::KeyM);
        EXPECT_EQ(gameState.soundOn, expected);
    }
}

TEST_F(Keyboard, CodesAbove255AreNotRecordedButHeldKeysStillAct) {
    startPlaying();
    const KeyState before = gameState.keyState;
    press(256);
    press(1000);
    release(300);
    press(-1);
    // The held keys are unchanged, so none of these codes was folded into the range 0 to 255.
    EXPECT_EQ(gameState.keyState, before);
    press(vk::Right);
    // If the code wrapped around, this would release Right and the piece would stay in column 6.
    // Right remains held, and the next press, though not recorded itself, moves the piece to 7.
    release(vk::Right + 256);
    press(256);
    EXPECT_EQ(gameState.pieceColumn, 7);
}

TEST_F(Keyboard, PauseAndTabToggleOnTheirPressNotOnItsAutoRepeat) {
    struct Case {
        int key;
        // Points into the live session, so each check reads the current value.
        const bool* toggled;
    };
    for (const Case c :
         {Case{vk::Pause, &playSession.paused}, Case{vk::Tab, &playSession.panelVisible}}) {
        SCOPED_TRACE(c.key);
        startPlaying();
        press(c.key);
        // The key is already held, so this repeat must not switch the flag back. Only after a
        // release does the next press count as new.
        press(c.key);
        EXPECT_TRUE(*c.toggled);
        release(c.key);
        tap(c.key);
        EXPECT_FALSE(*c.toggled);
    }
}

TEST_F(Keyboard, QAndXChordIsOnlyRecorded) {
    startPlaying();
    press(vk::KeyQ);
    press(vk::KeyX);
    // Both keys are noted as held, but the screen and the piece stay as they were.
    EXPECT_TRUE(gameState.keyState[vk::KeyQ] && gameState.keyState[vk::KeyX]);
    EXPECT_FALSE(gameState.menuVisible);
    EXPECT_EQ(gameState.pieceRow, 5);
}

}  // namespace
