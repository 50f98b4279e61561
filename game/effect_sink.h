// What the game asks of the presentation beside the state it changes: the
// sounds to be heard, the colour reset of the Escape key and the result of a
// game to be stored. The operations report each as a value; the shell's sink
// turns it into a sound, a drawing call or a record, so the game logic holds
// no sound data and makes no such call itself.
#pragma once

enum class Effect {
    RowsCleared,  // once for every full row removed, while sound is on
    Turn,         // every turn tried, while sound is on
    MenuMove,     // the menu highlight really moved, while sound is on
    ColourReset,  // Escape: the current drawing colour back to white
    GameEnded,    // a game ended by game over: playSession.lastResult holds it
};

// Receives the effects, each at the moment it happens, with the game lock
// held. Key handling reports on the window thread (ColourReset only from
// there); gravity reports RowsCleared and GameEnded on the timer thread too.
// A sink returns at once and never throws. It may read gameState and
// playSession, since the lock is held, but must call nothing that takes it.
class EffectSink {
  public:
    virtual void onEffect(Effect effect) noexcept = 0;

  protected:
    ~EffectSink() = default;
};

// Installs the sink, or none (nullptr): until one is installed every effect
// is dropped. The caller keeps the sink alive while it is installed.
void setEffectSink(EffectSink* sink);

// Hands the effect to the installed sink.
void reportEffect(Effect effect);
