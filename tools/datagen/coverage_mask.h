// A grey-level mask: how much of each pixel a shape covers, 0 to 1. Glyphs
// come out of the font as masks; the pictures read them at any point with
// bilinear interpolation, and soften them for shadows and glows.
#pragma once

#include <vector>

class CoverageMask {
  public:
    CoverageMask() = default;
    CoverageMask(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // The coverage of pixel (x, y); 0 outside the mask.
    double at(int x, int y) const;
    void set(int x, int y, double coverage);

    // The coverage at point (x, y) in pixel units, with (0, 0) the top-left
    // corner of the mask, interpolated between pixel centres.
    double sample(double x, double y) const;

    // The mask grown by `margin` pixels on every side and softened by three
    // passes of a box blur of the given radius (close to a Gaussian).
    CoverageMask blurred(int radius, int margin) const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<double> values_;
};
