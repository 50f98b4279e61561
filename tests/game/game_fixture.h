// A fresh game on a fixed seed, with every sound effect recorded instead of
// played, and helpers to lay out the board and the falling piece.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/sound_effects.h"

enum class Effect { Down, Move, Menu, Other };

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Effects played since SetUp (or since the last clearEffects), in order.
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
};
