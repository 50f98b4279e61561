/*
 * Copies RGB pictures into one buffer that starts as dark grey, then hands it to writePng. Where
 * pastes overlap, the later one wins.
 */
#include "contact_sheet.h"

#include <cstddef>

#include "png_writer.h"

namespace {

constexpr std::uint8_t kGround = 36;

}  // namespace

ContactSheet::ContactSheet(int width, int height)
    : width_(width),
      height_(height),
      rgb_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, kGround) {}

void ContactSheet::paste(const SheetPicture& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int sx = left + x;
            const int sy = top + y;
            // The test is made per pixel, so a picture partly outside, even at a negative
            // position, still shows its inner part.
            if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) {
                continue;
            }
            // Rows are packed without padding: in a picture 10 wide, pixel (2, 1) starts at byte
            // 36.
            const std::size_t from = (static_cast<std::size_t>(y) * picture.width + x) * 3;
            const std::size_t to = (static_cast<std::size_t>(sy) * width_ + sx) * 3;
            for (int c = 0; c < 3; ++c) {
                rgb_[to + c] = picture.rgb[from + c];
            }
        }
    }
}

bool ContactSheet::save(const std::string& path) const {
    return writePng(path, width_, height_, rgb_);
}
