// When the timer thread rests: it sleeps until an event instead of running
// its ticks, because no tick could change what the window shows.
//
// Whether the window is hidden decides only whether the loop rests, never
// what a tick does: a tick that runs acts the same whether the window is
// hidden or not. So a recorded game, which notes the rests but not the
// window, plays back the same.
#pragma once

#include "game_state.h"
#include "play_session.h"

// Whether the timers rest in this state: while the player's pause holds the
// game, as no tick acts then, and while the window is hidden, as nothing a
// tick changes is seen until it is shown again. Everywhere else something a
// tick changes is on screen: the blink and the spin in the menu, the spin
// while unfocused, gravity and the play time in play, the showcase on the
// help screen, and the notices, timed on the ticks, over every screen.
bool timersRestIn(const GameState& state, const PlaySession& session, bool windowHidden);

// The window was hidden or minimised (true), or is on screen again (false).
// Showing it wakes the timer thread, whose rest it may end. Callable from
// any thread.
void setWindowHidden(bool hidden);

bool windowHidden();
