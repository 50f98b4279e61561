// The lock that serialises the window thread and the timer thread.
//
// Every key and focus handler runs whole under it, and so does every round
// of tick actions that fell due together, so an operation that changes the
// board or the piece always runs together with its collision tests and
// random draws, and an input falls only between two rounds. The piece
// operations and the tick actions themselves do not lock: their callers
// hold the lock. It guards playSession and the replay recorder as well. The
// only field read without it is quitRequested, which is atomic.
#pragma once

#include <mutex>

#include "game_state.h"
#include "play_session.h"

std::mutex& gameMutex();

// A consistent copy of the whole state, for drawing one frame.
GameState snapshotGameState();

// The game state and the play session, copied together under one lock.
struct PlaySnapshot {
    GameState game;
    PlaySession session;
};
PlaySnapshot snapshotPlay();
