/*
 * Turns a bottom-up frame into the top-down order the PNG writer is given, by copying whole rows
 * from the last to the first.
 */
#include "saved_frame.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "png_writer.h"

void saveFrame(const std::vector<std::uint8_t>& bottomUp, int width, int height,
               const std::string& name) {
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    std::vector<std::uint8_t> topDown;
    topDown.reserve(bottomUp.size());
    for (int y = height - 1; y >= 0; --y) {
        // With a height of 600, the first row copied is 599, which starts at byte 599 * width * 3.
        const auto first =
            bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y));
        topDown.insert(topDown.end(), first, first + static_cast<std::ptrdiff_t>(row));
    }
    const std::string path = std::string(CALVEX_SCREENSHOT_DIR) + "/" + name + ".png";
    EXPECT_TRUE(writePng(path, width, height, topDown)) << path;
}
