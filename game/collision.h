// The two collision tests on which every move of the falling piece rests.
// Both only read gameState; the caller holds the game lock.
#pragma once

// Whether the falling piece would fit with its frame moved dx columns and dy
// rows (dx in -1..+1, dy in 0..+1).
bool pieceFits(int dx, int dy);

// Whether orientation o would fit with the frame where it is.
bool orientationFits(int orientation);
