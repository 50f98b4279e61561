/*
 * Keeps the coverage row by row in one array and reads anything outside it as 0. Interpolation and
 * blurring rely on that rule to run past the edges without special cases. The blur works on an
 * enlarged copy and leaves the mask itself unchanged.
 */
#include "coverage_mask.h"

#include <cmath>
#include <cstddef>

namespace {

// One pass of a horizontal box blur of the given radius, written transposed
// so that two passes blur both ways.
CoverageMask boxBlurTransposed(const CoverageMask& source, int radius) {
    CoverageMask result(source.height(), source.width());
    // The window is 2 * radius + 1 pixels wide: radius 2 averages five pixels at 0.2 each.
    const double weight = 1.0 / (2 * radius + 1);
    for (int y = 0; y < source.height(); ++y) {
        double sum = 0;
        for (int x = -radius; x <= radius; ++x) {
            sum += source.at(x, y);
        }
        for (int x = 0; x < source.width(); ++x) {
            result.set(y, x, sum * weight);
            // Slides the window one pixel instead of summing it again. With radius 1, going from x
            // = 0 to 1 adds pixel 2 and drops pixel -1, which reads as 0.
            sum += source.at(x + radius + 1, y) - source.at(x - radius, y);
        }
    }
    return result;
}

}  // namespace

CoverageMask::CoverageMask(int width, int height)
    : width_(width),
      height_(height),
      values_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0.0) {}

double CoverageMask::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0;
    }
    return values_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

// Unlike at, this does not check the range: callers must keep x and y inside the mask.
void CoverageMask::set(int x, int y, double coverage) {
    values_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = coverage;
}

double CoverageMask::sample(double x, double y) const {
    // Pixel centres lie at halves. For x = 2.25, cx is 1.75, so x0 is 1 and tx 0.75: a quarter of
    // pixel 1 and three quarters of pixel 2.
    const double cx = x - 0.5;
    const double cy = y - 0.5;
    const double fx = std::floor(cx);
    const double fy = std::floor(cy);
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const double tx = cx - fx;
    const double ty = cy - fy;
    const double top = at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx;
    const double bottom = at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

CoverageMask CoverageMask::blurred(int radius, int margin) const {
    CoverageMask grown(width_ + 2 * margin, height_ + 2 * margin);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            grown.set(x + margin, y + margin, at(x, y));
        }
    }
    CoverageMask result = grown;
    // Each round transposes twice, so the result is upright again at the grown size.
    for (int pass = 0; pass < 3; ++pass) {
        result = boxBlurTransposed(boxBlurTransposed(result, radius), radius);
    }
    return result;
}
