/*
 * Measures distances to shapes and lights slopes by the dot product of their outward normal with
 * one fixed light direction. Bevels use the same slope light as other shapes, so a change to the
 * direction or strength alters both.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>

#include "colour.h"

namespace {

// Unit direction toward the light, y down: up and to the left, (-2, -3)
// scaled to length 1.
constexpr double kLightX = -0.5547001962252291;
constexpr double kLightY = -0.8320502943378437;

}  // namespace

double roundedBoxDistance(double x, double y, double centreX, double centreY, double halfWidth,
                          double halfHeight, double radius) {
    // Symmetry folds the point into one quadrant, measured from the centre of the corner arc. If
    // both values are positive, hypot gives the round corner; otherwise the larger one decides.
    const double qx = std::abs(x - centreX) - halfWidth + radius;
    const double qy = std::abs(y - centreY) - halfHeight + radius;
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

double circleDistance(double x, double y, double centreX, double centreY, double radius) {
    return std::hypot(x - centreX, y - centreY) - radius;
}

double insideAmount(double d, double softness) {
    // With softness 10, d = -5 gives 1, d = 0 gives 0.5 and d = 5 gives 0.
    return clampUnit(0.5 - d / softness);
}

double distanceToSquareEdge(double x, double y, double size) {
    return std::min({x, y, size - x, size - y});
}

double lightFacing(double normalX, double normalY) {
    return normalX * kLightX + normalY * kLightY;
}

double slopeLight(double normalX, double normalY) {
    return 0.55 * lightFacing(normalX, normalY);
}

double bevelLight(double x, double y, double size, double width) {
    const double left = x;
    const double top = y;
    const double right = size - x;
    const double bottom = size - y;
    const double nearest = std::min({left, top, right, bottom});
    if (nearest >= width) {
        return 0;
    }
    // On a corner diagonal two distances tie and the order of these tests decides: top wins, then
    // left, then right.
    if (nearest == top) {
        return slopeLight(0, -1);
    }
    if (nearest == left) {
        return slopeLight(-1, 0);
    }
    if (nearest == right) {
        return slopeLight(1, 0);
    }
    return slopeLight(0, 1);
}
