#include "wall_art.h"

#include <cmath>
#include <cstdint>

#include "noise.h"
#include "shapes.h"

namespace {

constexpr double kSize = kWallSize;
constexpr double kCourseHeight = kSize / 2;
constexpr double kMortarHalfWidth = 3.2;
constexpr double kStoneRadius = 7;
constexpr double kChamfer = 6;

constexpr Colour kWarmStone = {0.55, 0.49, 0.41};
constexpr Colour kCoolStone = {0.46, 0.46, 0.46};
constexpr Colour kMortar = {0.24, 0.22, 0.20};

struct StonePoint {
    double distance;  // to the stone's edge, negative inside
    double normalX;   // outward direction of the nearest edge
    double normalY;
    int course;
};

// Each course holds one stone the width of the picture; the lower course is
// shifted by half a stone, so its joint falls in the middle.
double wrapped(double v) {
    return v - kSize * std::floor(v / kSize);
}

int courseAt(double y) {
    return wrapped(y) < kCourseHeight ? 0 : 1;
}

double stoneDistance(double x, double y) {
    const int course = courseAt(y);
    const double shift = course == 0 ? 0 : kSize / 2;
    const double localX = wrapped(x + shift);
    const double localY = wrapped(y) - course * kCourseHeight;
    // Worn edges: the outline wanders a little with the noise.
    const double wear = (periodicNoise(x / 8, y / 8, 16, 7) - 0.5) * 2.4;
    return roundedBoxDistance(localX, localY, kSize / 2, kCourseHeight / 2,
                              kSize / 2 - kMortarHalfWidth, kCourseHeight / 2 - kMortarHalfWidth,
                              kStoneRadius) +
           wear;
}

StonePoint stoneAt(double x, double y) {
    const double d = stoneDistance(x, y);
    const double dx = stoneDistance(x + 0.5, y) - stoneDistance(x - 0.5, y);
    const double dy = stoneDistance(x, y + 0.5) - stoneDistance(x, y - 0.5);
    const double length = std::max(1e-6, std::hypot(dx, dy));
    return {d, dx / length, dy / length, courseAt(y)};
}

Colour stoneSurface(const StonePoint& stone, double x, double y) {
    // Warm and cool patches drift across the stone, with fine grain on top.
    const double patches = fractalNoise(x / 32, y / 32, 4, 3, 11 + stone.course);
    const double body = fractalNoise(x / 8, y / 8, 16, 4, 13 + stone.course);
    const double grain = periodicNoise(x / 1.6, y / 1.6, 80, 23);
    const double weathering = fractalNoise(x / 16, y / 4, 8, 3, 17);
    const Colour tint = mix(kCoolStone, kWarmStone, 0.15 + 0.7 * patches);
    // The two stones were cut from different blocks: one a shade lighter.
    const double stoneTone = stone.course == 0 ? 0.04 : -0.04;
    Colour c = shade(tint, stoneTone + (body - 0.5) * 0.34 + (grain - 0.5) * 0.14 -
                               0.12 * smoothstep(0.55, 0.8, weathering));
    // Each stone is dressed a little convex: lighter toward its top left.
    const double localY = y - stone.course * kCourseHeight;
    c = shade(c, 0.08 - 0.16 * localY / kCourseHeight);
    // Chamfered edges catch the light at the top left and fall into shadow
    // at the bottom right.
    const double slope = smoothstep(-kChamfer, 0, stone.distance);
    return shade(c, slopeLight(stone.normalX, stone.normalY) * 1.1 * slope);
}

Colour mortarSurface(const StonePoint& stone, double x, double y) {
    const double grain = fractalNoise(x / 4, y / 4, 32, 2, 31);
    // The stones shade the mortar below and to the right of them.
    const double shadow = 0.35 * clampUnit(-lightFacing(stone.normalX, stone.normalY));
    return shade(kMortar, (grain - 0.5) * 0.4 - shadow);
}

Colour wallShader(double x, double y) {
    const StonePoint stone = stoneAt(x, y);
    const double inside = insideAmount(stone.distance, 1.2);
    return mix(mortarSurface(stone, x, y), stoneSurface(stone, x, y), inside);
}

}  // namespace

Picture wallPicture() {
    return renderPicture(kWallSize, kWallSize, 3, wallShader);
}
