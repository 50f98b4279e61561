// A fresh game and play session on a fixed seed, with every effect the game
// reports recorded, and helpers to lay out the board and the falling piece
// and to press keys. Every test has a deadline.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/effect_sink.h"
#include "game/game_state.h"
#include "test_deadline.h"

// Every field of a state, to compare two states whole.
inline auto fieldsOf(const GameState& s) {
    return std::make_tuple(
        s.board, s.currentShape, s.nextPiece, s.pieceColumn, s.pieceRow, s.previewCells,
        s.linesCleared, s.level, s.levelLamps, s.menuVisible, s.menuSelection, s.menuBlink,
        s.helpVisible, s.challengeMode, s.stackVisible, s.quitRequested.load(), s.unfocused,
        s.soundOn, s.sceneSpin, s.helpColour, s.helpAngles, s.helpTargets, s.helpShape, s.keyState);
}

// Runs a timer's action as the timer loop does, under the game lock.
void runTick(void (*action)());

class GameTest : public ::testing::Test {
  protected:
    // The screen, focus and pause a case plays under.
    struct Conditions {
        bool menu = false;
        bool help = false;
        bool unfocused = false;
        bool paused = false;
    };

    void SetUp() override;
    void TearDown() override;

    // Effects reported since SetUp (or since the last clearEffects), in order.
    static std::vector<Effect>& effects();
    static void clearEffects() { effects().clear(); }
    static int count(const Effect& effect);

    // Empties the well, keeping the walls.
    static void clearWell();
    static void setCell(int column, int row, TileId tile);
    static TileId cellAt(int column, int row);
    // Fills columns 1..10 of a row, leaving `gapColumn` empty (0: no gap).
    static void fillRow(int row, int gapColumn = 0, TileId tile = 3);
    static void placePiece(int orientation, int column, int row);
    // Playing a square at (5, 5) on an empty well, at the level given.
    static void startPlaying(int level = 1);
    // A fresh game, playing the square at (5, 5) at level 1 under the
    // conditions.
    void restartUnder(const Conditions& conditions);
    // A stack on rows 3..20 without a full row, three tiles in row 1 that
    // every spawn at (5, 1) overlaps, and a square about to lock in the
    // top-left corner: the next lock ends the game.
    static void layOutTheLastLock();
    // The well's rows as strings, '.' empty, '#' wall, digits the tile.
    static std::vector<std::string> wellRows();

    static void press(int key);
    static void release(int key);
    static void tap(int key);

  private:
    TestDeadline deadline_{kTestDeadline};
};
