// What the game asks of the presentation beside the state it changes: the
// sounds to be heard and the colour reset of the Escape key. The operations
// report each as a value; the shell's sink turns it into a sound or a drawing
// call, so the game logic holds no sound data and makes no such call itself.
#pragma once

enum class Effect {
    RowsCleared,  // once for every full row removed, while sound is on
    Turn,         // every turn tried, while sound is on
    MenuMove,     // the menu highlight really moved, while sound is on
    ColourReset,  // Escape: the current drawing colour back to white
};

// Receives the effects, each at the moment it happens, with the game lock
// held. Key handling reports on the window thread (ColourReset only from
// there); gravity reports RowsCleared on the timer thread. A sink returns at
// once and never throws.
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
