// The software rasteriser's threads: capped where the machine would start
// more, never against the user's own setting.
#include "shell/platform/sdl2/rasteriser_threads.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(RasteriserThreads, AreCappedOnlyWhereMoreWouldStartAndTheUserSetNone) {
    struct Case {
        const char* what;
        // Null stands for a user who set nothing. Any value given, even one above the cap such as
        // "8", leaves the choice to the user.
        const char* userValue;
        unsigned processors;
        // The value to set, as text, or nullopt to leave the setting alone.
        std::optional<std::string> set;
    };
    // Three processors is the lowest count that is capped, to "2". Two, one and an unknown count
    // of 0 get no cap.
    const Case cases[] = {
        {"fifteen processors", nullptr, 15, "2"},
        {"three processors", nullptr, 3, "2"},
        {"two processors start two anyway", nullptr, 2, std::nullopt},
        {"one processor starts one", nullptr, 1, std::nullopt},
        {"the count unknown (0)", nullptr, 0, std::nullopt},
        {"the user's eight", "8", 15, std::nullopt},
        {"the user's one", "1", 15, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sdl2::rasteriserThreadsFor(c.userValue, c.processors), c.set);
    }
}

}  // namespace
