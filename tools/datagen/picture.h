// A finished picture: 8-bit RGB pixels, top row first, each row left to
// right. Pictures are drawn by sampling a shader, a function that gives the
// colour at any point, several times inside each pixel and averaging.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "colour.h"

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3 bytes

    Colour at(int x, int y) const;
};

// The colour at point (x, y) in pixel units: (0, 0) is the top-left corner
// of the picture and (width, height) its bottom-right corner.
using Shader = std::function<Colour(double x, double y)>;

// Draws a picture by averaging samplesPerAxis x samplesPerAxis evenly spaced
// samples of the shader inside every pixel.
Picture renderPicture(int width, int height, int samplesPerAxis, const Shader& shader);

// The width x height pixels of source whose top-left corner is (left, top).
Picture cropPicture(const Picture& source, int left, int top, int width, int height);
