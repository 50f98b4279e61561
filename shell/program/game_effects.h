// The shell's side of the game's effects: the three sounds played through
// the platform's sound player, the colour reset of the Escape key, and each
// game over handed to the records writer.
#pragma once

#include "shell/program/records_writer.h"

// Opens the sound player and installs the shell's effect sink, which hands
// the games that end to `records`. Needs the sounds loaded (prepareRenderer).
void connectGameEffects(RecordsWriter& records);

// Drops the sink and closes the player: no sound plays and no game is
// handed over once it returns.
void disconnectGameEffects();
