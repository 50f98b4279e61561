// The lock that serialises the window thread and the timer thread.
//
// Every key and focus handler and every tick action runs whole under it, so
// an operation that changes the board or the piece always runs together with
// its collision tests and random draws. The piece operations themselves do
// not lock: their callers hold the lock. The only field read without it is
// quitRequested, which is atomic.
#pragma once

#include <mutex>

#include "game_state.h"

std::mutex& gameMutex();

// A consistent copy of the whole state, for drawing one frame.
GameState snapshotGameState();
