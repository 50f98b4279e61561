/*
 * Keeps the installed sink in one atomic pointer, loaded once per report so test and call use the
 * same sink.
 */
#include "effect_sink.h"

#include <atomic>

namespace {
std::atomic<EffectSink*> installedSink{nullptr};
}

void setEffectSink(EffectSink* sink) {
    installedSink.store(sink);
}

void reportEffect(const Effect& effect) {
    if (EffectSink* const sink = installedSink.load()) {
        sink->onEffect(effect);
    }
}
