/*
 * Keeps a single atomic counter, raised by one per call and never reset.
 */
#include "tick_count.h"

#include <atomic>

namespace {

std::atomic<std::uint64_t> ticks{0};

}  // namespace

void countFastTick() {
    ticks.fetch_add(1);
}

std::uint64_t fastTicksSoFar() {
    return ticks.load();
}
