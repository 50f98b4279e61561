// The game's three sound effects, each well under 0.4 s and unlike the
// others: a bright rising chime for removed rows, a soft wooden tock for a
// tried turn, and a light two-note blip for the menu highlight.
#pragma once

#include "sound_clip.h"

// Sound::rowsCleared: four bell notes rising through a major chord (G5 C6 E6 G6)
// over a breath of noise, played for each full row removed.
SoundClip rowsClearedSound();

// Sound::pieceTurned: a short wooden knock that drops a little in pitch, played
// each time a turn of the piece is tried.
SoundClip turnSound();

// Sound::menuMoved: two quick soft notes a fourth apart (B5 then E6), played when
// the menu highlight moves.
SoundClip menuMoveSound();
