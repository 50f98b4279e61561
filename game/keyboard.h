// The keyboard and menu state machine: held keys, the menu, the help screen,
// sound on and off, the focus pause, the player's pause and the statistics
// panel (play_session.h). Called on the window thread; each
// handler takes the game lock for its whole run. Escape reports the colour
// reset and a moved highlight its sound (effect_sink.h). Key-down and focus
// handlers wake the timer thread, whose rest they may end (quit_signal.h).
#pragma once

// A key was pressed, or a held key repeated. Every held key acts, so keys
// held together act together on each key-down event; only Pause and Tab act
// on their own press alone and not on its repeats. While the result card
// stands, a press only closes it and a repeat does nothing. While a screen
// of the shell is open (PlaySession::shellScreen) a press is held and does
// nothing else.
void onKeyDown(int virtualKey);

// A key was released.
void onKeyUp(int virtualKey);

void onFocusGained();
void onFocusLost();
