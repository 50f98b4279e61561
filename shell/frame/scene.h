// One whole frame: the picture panel, the help screen, or the board scene
// with the menu in front of it, and over them the texts of the frame's
// overlay (play_overlay.h).
#pragma once

#include "game/game_state.h"
#include "game/play_session.h"
#include "shell/frame/frame_description.h"
#include "shell/frame/play_overlay.h"

// The frame of a game state and play session, with the overlay that
// describeOverlay gives them. Main thread, context current.
void drawFrameOf(const GameState& state, const PlaySession& session, const PlayOverlay& overlay);

// The frame of a state in a fresh play session, with its overlay for the
// game's own keys and no records.
void drawFrameOf(const GameState& state);

// The overlay alone, as drawFrameOf draws it last, over the screen (the
// sound-off notice and the help lines belong to their screens); the colour
// is white afterwards.
void drawPlayOverlay(const FrameDescription& frame, const PlayOverlay& overlay);
