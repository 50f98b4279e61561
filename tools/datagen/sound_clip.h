// A short mono sound as it is synthesised: samples in -1..1 at a fixed rate,
// and the building blocks the game's sound effects are made from.
#pragma once

#include <vector>

inline constexpr int kSampleRate = 44100;

struct SoundClip {
    int sampleRate = kSampleRate;
    std::vector<double> samples;

    double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

// One partial of a tone: a sine at `ratio` times the tone's pitch, with its
// own weight and its own decay time.
struct Partial {
    double ratio;
    double weight;
    double decaySeconds;
};

// A struck or plucked tone: its pitch glides from startHz toward endHz,
// it rises over attackSeconds along a raised cosine and then each partial
// dies away exponentially.
struct Tone {
    double startSeconds;
    double startHz;
    double endHz;
    double glideSeconds;
    double attackSeconds;
    double amplitude;
    std::vector<Partial> partials;
};

// A clip of silence lasting `seconds`.
SoundClip silentClip(double seconds);

// Adds the tone to the clip from its start time to the end of the clip.
void addTone(SoundClip& clip, const Tone& tone);

// Adds a puff of soft noise, smoothed by a one-pole low-pass filter whose
// cutoff falls from fromHz to toHz, under a raised-cosine swell.
void addNoiseSwell(SoundClip& clip, double startSeconds, double lengthSeconds, double fromHz,
                   double toHz, double amplitude, unsigned seed);

// Fades the last fadeSeconds of the clip smoothly to exact silence, so that
// it ends without a click.
void fadeOut(SoundClip& clip, double fadeSeconds);

// Scales the clip so that its loudest sample has magnitude `peak`.
void normalise(SoundClip& clip, double peak);
