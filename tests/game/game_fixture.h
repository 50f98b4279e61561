// A fresh game on a fixed seed, with every effect the game reports recorded,
// and helpers to lay out the board and the falling piece. Every test has a
// deadline.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/effect_sink.h"
#include "game/game_state.h"
#include "test_deadline.h"

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Effects reported since SetUp (or since the last clearEffects), in order.
    static std::vector<Effect>& effects();
    static void clearEffects() { effects().clear(); }
    static int count(Effect effect);

    // Empties the well, keeping the walls.
    static void clearWell();
    static void setCell(int column, int row, TileId tile);
    static TileId cellAt(int column, int row);
    // Fills columns 1..10 of a row, leaving `gapColumn` empty (0: no gap).
    static void fillRow(int row, int gapColumn = 0, TileId tile = 3);
    static void placePiece(int orientation, int column, int row);
    // The well's rows as strings, '.' empty, '#' wall, digits the tile.
    static std::vector<std::string> wellRows();

  private:
    TestDeadline deadline_{kTestDeadline};
};
