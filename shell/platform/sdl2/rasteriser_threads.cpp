/*
 * Limits the software rasteriser's threads through an environment variable, leaving a user's own
 * value alone.
 */
#include "shell/platform/sdl2/rasteriser_threads.h"

#include <cstdlib>
#include <thread>

namespace sdl2 {

std::optional<std::string> rasteriserThreadsFor(const char* userValue, unsigned processors) {
    // An unknown processor count arrives as 0 and sets nothing; 3 processors give "2".
    if (userValue != nullptr || processors <= kRasteriserThreads) {
        return std::nullopt;
    }
    return std::to_string(kRasteriserThreads);
}

void capRasteriserThreads() {
    const std::optional<std::string> threads =
        rasteriserThreadsFor(std::getenv("LP_NUM_THREADS"), std::thread::hardware_concurrency());
    if (threads) {
        setenv("LP_NUM_THREADS", threads->c_str(), 0);  // NOLINT(concurrency-mt-unsafe): see header
    }
}

}  // namespace sdl2
