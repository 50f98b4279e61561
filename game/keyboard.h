// The keyboard and menu state machine: held keys, the menu, the help screen,
// sound on and off, the focus pause. Called on the window thread; each
// handler takes the game lock for its whole run.
#pragma once

// A key was pressed, or a held key repeated. Every held key acts, so keys
// held together act together on each key-down event.
void onKeyDown(int virtualKey);

// A key was released.
void onKeyUp(int virtualKey);

void onFocusGained();
void onFocusLost();

// Escape resets the current drawing colour to white. The shell installs the
// call that does it; the game logic makes no drawing call itself.
using ColourResetHook = void (*)();
void setColourResetHook(ColourResetHook hook);
