// The shell's side of the game's effects: the three sounds played through
// the platform's sound player, and the colour reset of the Escape key.
#pragma once

// Opens the sound player and installs the shell's effect sink. Needs the
// sounds loaded (prepareRenderer).
void connectGameEffects();

// Drops the sink and closes the player: no sound plays once it returns.
void disconnectGameEffects();
