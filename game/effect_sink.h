// What the game asks of the presentation beside the state it changes: the
// sounds to be heard, the colour reset of the Escape key and the result of a
// game to be stored. The operations report each as a value that carries its
// data; the shell's sink turns it into a sound, a drawing call or a record,
// so the game logic holds no sound data, makes no such call itself and is
// told nothing back.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>

#include "game_records.h"

struct ReplayLog;

namespace effect {

// Once for every full row removed, while sound is on.
struct RowsCleared {
    bool operator==(const RowsCleared&) const = default;
};

// Every turn tried, while sound is on.
struct Turn {
    bool operator==(const Turn&) const = default;
};

// The menu highlight really moved, while sound is on.
struct MenuMove {
    bool operator==(const MenuMove&) const = default;
};

// Escape: the current drawing colour back to white.
struct ColourReset {
    bool operator==(const ColourReset&) const = default;
};

// A game ended by game over, once a game: its number (the play session's
// gameNumber, by which the shell names what it did with the result) and
// its result, without the moment it ended (the shell stamps it).
struct GameEnded {
    std::uint32_t gameNumber = 0;
    GameRecord result;

    bool operator==(const GameEnded&) const = default;
};

// The recording of a game, once it is whole (game/replay/replay_recorder.h):
// at the game's first game over, right after its GameEnded, or when it is
// left for a new game or the end of the program. The sink only keeps it.
struct ReplayRecorded {
    std::uint32_t gameNumber = 0;
    std::shared_ptr<const ReplayLog> log;

    bool operator==(const ReplayRecorded&) const = default;
};

}  // namespace effect

using Effect = std::variant<effect::RowsCleared, effect::Turn, effect::MenuMove,
                            effect::ColourReset, effect::GameEnded, effect::ReplayRecorded>;

// Receives the effects, each at the moment it happens, with the game lock
// held. Key handling reports on the window thread (ColourReset only from
// there); gravity reports RowsCleared, GameEnded and ReplayRecorded on the
// timer thread too.
// A sink returns at once and never throws. It may read gameState and
// playSession, since the lock is held, but must call nothing that takes it.
class EffectSink {
  public:
    virtual void onEffect(const Effect& effect) noexcept = 0;

  protected:
    ~EffectSink() = default;
};

// Installs the sink, or none (nullptr): until one is installed every effect
// is dropped. The caller keeps the sink alive while it is installed.
void setEffectSink(EffectSink* sink);

// Hands the effect to the installed sink.
void reportEffect(const Effect& effect);
