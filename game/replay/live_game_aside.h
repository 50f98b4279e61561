// The live game set aside while a recorded game is played on the same
// globals: its state, its play session and its random generator, copied
// under the game lock when it is made and put back, under the lock, by
// restore. The level the next new game starts at is no part of it: the
// playback starts its game with newGameFrom, which leaves that level alone.
// The live recording is set aside by the playback itself
// (replay_playback.h), and the timers by holdTimerLoop (timer_thread.h).
#pragma once

#include <cstdint>

#include "game/game_state.h"
#include "game/play_session.h"

class LiveGameAside {
  public:
    LiveGameAside();

    // Puts the game back as it was, but for a quit requested meanwhile,
    // which stands.
    void restore() const;

    const GameState& game() const { return game_; }
    const PlaySession& session() const { return session_; }

  private:
    GameState game_{};
    PlaySession session_;
    std::uint64_t random_ = 0;
};
