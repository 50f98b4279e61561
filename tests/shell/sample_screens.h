// What the frame tests and the frame benchmark draw: a game in play with a
// stack, a preview, lamps and a falling piece, its help screen, and the
// drawing state of the game without its pictures, so that frames follow the
// drawing code and not the art.
#pragma once

#include <cstdint>
#include <vector>

#include "common/language.h"
#include "game/game_state.h"
#include "game/play_session.h"
#include "shell/frame/play_overlay.h"

// A game in play: walls, a ragged stack, three lamps, a piece near the top.
GameState playState();

// The help screen opened from the menu over that game: white lines and the
// showcase piece, the fourth shape, turned about every axis.
GameState helpState();

// The game's drawing state as prepareRenderer leaves it, without pictures.
// Needs the current context.
void prepareUntexturedRenderer();

// The 800 x 600 back buffer as RGB bytes, bottom row first, once every
// drawing call before has finished.
std::vector<std::uint8_t> readFramePixels();

// The frame of the game, its session and the overlay, drawn from a white
// current colour and read back as readFramePixels reads it.
std::vector<std::uint8_t> drawnFrame(const GameState& state, const PlaySession& session,
                                     const PlayOverlay& overlay);

// The language's name in the names of saved frames: "chinese" or "english".
const char* languageName(Language language);
