// The wall (Art::wall): dressed stone blocks in two courses of running bond.
// The picture repeats seamlessly, so the wall cells round the well join
// into one masonry frame.
#pragma once

#include "picture.h"

inline constexpr int kWallSize = 128;

Picture wallPicture();
