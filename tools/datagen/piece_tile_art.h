// The tiles of the seven piece types (Art::pieceTile): glossy cubes of
// seven clearly different colours, bevelled so that neighbouring cells of a
// piece or of the stack read as separate cubes.
#pragma once

#include "colour.h"
#include "picture.h"

inline constexpr int kPieceTileSize = 128;
inline constexpr int kPieceTypeCount = 7;

// The body colour of piece type 0 to 6, in the order of the game's catalogue
// (bar, the two hooks, T, square, the two zigzags).
Colour pieceColour(int pieceType);

Picture pieceTilePicture(int pieceType);
