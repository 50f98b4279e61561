// The keys of a Classic game played through the menu to its game over, after
// it has cleared at least one row: a game over that the records keep. Under
// a fixed seed the pieces come in a fixed order, so the game is played here
// first, each piece placed where it best fills the rows, and its keys then
// played again through the program give the same game.
#pragma once

#include <vector>

// Enter from the menu, then for each piece its turns (Up), its moves (Left,
// Right) and its drop (Space), until a row is cleared; then drops until the
// game is over. Needs setSeedSourceForTesting set; leaves the game state
// and the play session as they were.
std::vector<int> keysOfAGameThatClearsARow();
