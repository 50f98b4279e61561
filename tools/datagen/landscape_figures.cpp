/*
 * Decides by plain geometry whether a point lies on a pagoda, a pine or a bird. Each test first
 * rejects points outside a bounding box, then tries the figure's parts in turn. The pagoda and
 * pine answer with a hard yes or no, while a bird's thin wings return a soft coverage. Since y
 * grows downward, heights are subtracted from the base.
 */
#include "landscape_figures.h"

#include <cmath>

#include "shapes.h"

namespace {

constexpr int kPagodaTiers = 5;
constexpr double kTierHeight = 17;

// One tier of the pagoda: a wall with a lit window, under a roof whose
// eaves sweep up at the ends.
PagodaPart pagodaTierPart(double x, double y, double centreX, double floorY, double wallHalfWidth) {
    constexpr double kRoofThickness = 4;
    const double dx = std::abs(x - centreX);
    const double roofY = floorY - kTierHeight;
    const double eaveHalfWidth = wallHalfWidth + 9;
    if (dx < eaveHalfWidth) {
        // The cube keeps the roof flat near the middle and lifts it by up to 6 pixels at the tips.
        const double sweep = std::pow(dx / eaveHalfWidth, 3) * 6;
        if (y > roofY - sweep - 1 && y < roofY + kRoofThickness - sweep * 0.7) {
            return PagodaPart::kBody;
        }
    }
    if (dx < wallHalfWidth && y > roofY && y <= floorY) {
        const bool window = dx < 2.2 && y > floorY - 11 && y < floorY - 4;
        return window ? PagodaPart::kWindow : PagodaPart::kBody;
    }
    return PagodaPart::kNone;
}

}  // namespace

PagodaPart pagodaPart(double x, double y, double centreX, double baseY) {
    // The box must hold the widest eaves, 14 + 9 = 23 pixels, and the finial, whose top is 19 +
    // 2.4 = 21.4 above the five tiers. Enlarging the pagoda means enlarging these limits.
    if (std::abs(x - centreX) > 24 || y > baseY || y < baseY - kPagodaTiers * kTierHeight - 24) {
        return PagodaPart::kNone;
    }
    double floorY = baseY;
    for (int tier = 0; tier < kPagodaTiers; ++tier) {
        // Walls narrow by 2.2 pixels a tier, from a half width of 14 at the bottom to 5.2 at the
        // top.
        const PagodaPart part = pagodaTierPart(x, y, centreX, floorY, 14 - tier * 2.2);
        if (part != PagodaPart::kNone) {
            return part;
        }
        floorY -= kTierHeight;
    }
    // The spire, with a finial ball.
    if (std::abs(x - centreX) < 1.2 && y > floorY - 18 && y <= floorY + 2) {
        return PagodaPart::kBody;
    }
    return circleDistance(x, y, centreX, floorY - 19, 2.4) < 0 ? PagodaPart::kBody
                                                               : PagodaPart::kNone;
}

// A pine with flat, layered canopies, as painted.
bool insidePine(const Pine& pine, double x, double y) {
    // More than a shortcut: the top canopy is centred at 99% of the height, and this limit cuts it
    // off at 100%.
    if (y > pine.baseY || y < pine.baseY - pine.height || std::abs(x - pine.x) > pine.height) {
        return false;
    }
    const double trunkLean = (pine.baseY - y) * 0.12;
    if (y < pine.baseY && y > pine.baseY - pine.height && std::abs(x - pine.x - trunkLean) < 1.6) {
        return true;
    }
    for (int pad = 0; pad < 4; ++pad) {
        const double padY = pine.baseY - pine.height * (0.45 + pad * 0.18);
        // Canopies follow the trunk's lean and sit in turn 3 pixels left and 4 right of it.
        const double padX = pine.x + (pine.baseY - padY) * 0.12 + (pad % 2 == 0 ? -3 : 4);
        const double halfWidth = pine.height * (0.34 - pad * 0.06);
        const double ex = (x - padX) / halfWidth;
        const double ey = (y - padY) / (pine.height * 0.075);
        if (ex * ex + ey * ey < 1) {
            return true;
        }
    }
    return false;
}

double birdCoverage(const Bird& bird, double x, double y) {
    const double u = (x - bird.x) / bird.span;
    if (std::abs(u) > 1 || std::abs(y - bird.y) > bird.span) {
        return 0;
    }
    // Wings rise from the body and level off near the tips, which end 0.2 of the span higher: 1.8
    // pixels for a span of 9.
    const double wing = bird.y + bird.span * (0.3 * u * u - 0.5 * std::abs(u));
    const double thickness = 0.9 * (1 - 0.6 * std::abs(u));
    return insideAmount(std::abs(y - wing) - thickness, 1.0);
}
