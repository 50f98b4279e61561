#include "panel_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "glyph_stamp.h"
#include "landscape_figures.h"
#include "noise.h"
#include "sampled_curve.h"
#include "shapes.h"

namespace {

constexpr double kWidth = kPanelColumns * kPanelTileSize;
constexpr double kHeight = kPanelRows * kPanelTileSize;
constexpr double kHorizon = 336;
constexpr double kSunX = 548;
constexpr double kSunY = 182;
constexpr double kSunRadius = 38;

constexpr Colour kNightSky = {0.06, 0.07, 0.20};
constexpr Colour kDuskSky = {0.46, 0.26, 0.44};
constexpr Colour kHorizonSky = {1.00, 0.66, 0.40};
constexpr Colour kSun = {1.00, 0.94, 0.78};
constexpr Colour kSilhouette = {0.05, 0.04, 0.09};
constexpr Colour kWindowLight = {1.00, 0.74, 0.34};
constexpr Colour kWater = {0.08, 0.09, 0.20};

struct Peak {
    double x;
    double height;
    double width;
};

struct Range {
    double base;  // the y where the range meets the lake
    Colour colour;
    Colour mist;
    std::vector<Peak> peaks;
    std::uint32_t seed;
};

// Far ranges first; each nearer range is darker and less veiled by haze.
const std::vector<Range>& mountainRanges() {
    static const std::vector<Range> ranges = {
        {kHorizon,
         {0.78, 0.55, 0.56},
         {0.98, 0.72, 0.55},
         {{40, 120, 46},
          {150, 95, 40},
          {260, 140, 52},
          {370, 105, 44},
          {450, 130, 40},
          {640, 150, 48},
          {730, 110, 42}},
         3},
        {kHorizon,
         {0.52, 0.37, 0.50},
         {0.88, 0.60, 0.52},
         {{-10, 110, 40},
          {110, 150, 38},
          {200, 90, 36},
          {330, 165, 40},
          {420, 70, 44},
          {680, 175, 38},
          {770, 120, 40}},
         5},
        {kHorizon,
         {0.30, 0.23, 0.38},
         {0.62, 0.42, 0.48},
         {{20, 70, 50}, {290, 120, 30}, {370, 80, 34}, {610, 60, 40}, {720, 140, 32}},
         9},
        {kHorizon,
         {0.15, 0.12, 0.24},
         {0.40, 0.28, 0.38},
         {{250, 45, 60}, {420, 35, 50}, {660, 55, 70}},
         13},
    };
    return ranges;
}

// The height of a range's skyline above its base at x: rounded karst peaks
// with a little rock detail along the ridge.
double skylineHeight(const Range& range, double x) {
    double height = 0;
    for (const Peak& peak : range.peaks) {
        const double u = (x - peak.x) / peak.width;
        height = std::max(height, peak.height / std::pow(1 + u * u, 1.4));
    }
    const double rock = fractalNoise(x / 9, range.seed, 256, 3, range.seed) - 0.5;
    return height + rock * (4 + height * 0.08);
}

Colour skyColour(double x, double y, bool withSunDisc) {
    const double t = clampUnit(y / kHorizon);
    Colour sky = mix(kNightSky, kDuskSky, smoothstep(0.0, 0.6, t));
    sky = mix(sky, kHorizonSky, smoothstep(0.45, 1.0, t));
    // Faint stars high up, where the sky is darkest.
    if (t < 0.45 && hashUnit(static_cast<int>(x / 5), static_cast<int>(y / 5), 17) > 0.985) {
        const double sx = (std::floor(x / 5) + 0.5) * 5;
        const double sy = (std::floor(y / 5) + 0.5) * 5;
        const double star = std::exp(-((x - sx) * (x - sx) + (y - sy) * (y - sy)) / 0.8);
        sky = mix(sky, Colour{1, 0.95, 0.9}, star * 0.8 * (1 - t / 0.45));
    }
    // The sun and its glow, with long thin clouds drifting across, lit from
    // below.
    const double d = std::hypot(x - kSunX, y - kSunY);
    sky = sky + Colour{1.0, 0.55, 0.30} * (0.45 * std::exp(-std::max(0.0, d - kSunRadius) / 70));
    if (withSunDisc) {
        sky = mix(sky, kSun, insideAmount(d - kSunRadius, 1.5));
    }
    const double band = smoothstep(110, 170, y) * (1 - smoothstep(230, 290, y));
    if (band > 0) {
        const double cloud = fractalNoise(x / 150, y / 9, 64, 4, 19);
        sky = mix(sky, Colour{1.0, 0.62, 0.55}, smoothstep(0.56, 0.72, cloud) * band * 0.6);
    }
    return sky;
}

double bump(double u) {
    return 1 / std::pow(1 + u * u, 1.5);
}

// The near hill on the left, which carries the pagoda and the pines.
double hillTop(double x) {
    return 486 - 168 * bump((x - 140) / 190) + (fractalNoise(x / 14, 0, 128, 3, 43) - 0.5) * 8;
}

// A low rock island at the bottom right.
double islandTop(double x) {
    return 520 - 72 * bump((x - 700) / 80) + (fractalNoise(x / 8, 3, 128, 3, 47) - 0.5) * 6;
}

constexpr double kPagodaX = 150;

const std::vector<Bird>& birds() {
    static const std::vector<Bird> flock = {
        {430, 170, 9}, {452, 158, 7}, {470, 178, 8}, {398, 186, 6}, {488, 150, 5}};
    return flock;
}

double flockCoverage(double x, double y) {
    double coverage = 0;
    for (const Bird& bird : birds()) {
        coverage = std::max(coverage, birdCoverage(bird, x, y));
    }
    return coverage;
}

// The landscape's outlines, tabulated once, and the colour at any point.
class Landscape {
  public:
    Landscape()
        : hillTop_(hillTop, 0, kWidth, kCurveStep), islandTop_(islandTop, 0, kWidth, kCurveStep) {
        for (const Range& range : mountainRanges()) {
            skylines_.emplace_back(
                [&range](double x) { return range.base - skylineHeight(range, x); }, -20,
                kWidth + 20, kCurveStep);
        }
        for (const auto& [x, height] :
             {std::pair{62.0, 52.0}, {96.0, 38.0}, {214.0, 46.0}, {262.0, 34.0}}) {
            pines_.push_back({x, height, hillTop_(x) + 3});
        }
    }

    Colour colour(double x, double y) const {
        const Colour scene = y < kHorizon ? sceneAboveLake(x, y, true) : lakeColour(x, y);
        return withForeground(scene, x, y);
    }

  private:
    static constexpr double kCurveStep = 0.25;

    Colour sceneAboveLake(double x, double y, bool withSunDisc) const {
        Colour colour = skyColour(x, y, withSunDisc);
        const std::vector<Range>& ranges = mountainRanges();
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            const double inside = insideAmount(skylines_[i](x) - y, 1.0);
            if (inside <= 0) {
                continue;
            }
            // Mist gathers at the foot of every range.
            const double mist = smoothstep(ranges[i].base - 90, ranges[i].base, y) * 0.8;
            colour = mix(colour, mix(ranges[i].colour, ranges[i].mist, mist), inside);
        }
        return colour;
    }

    // The lake mirrors the sky and the ranges, broken up by ripples; the sun
    // shows in it only as a path of glitter.
    Colour lakeColour(double x, double y) const {
        const double depth = (y - kHorizon) / (kHeight - kHorizon);
        const double ripple = (fractalNoise(x / 40, y / 2.5, 64, 3, 29) - 0.5) * (3 + 10 * depth);
        const Colour reflection = sceneAboveLake(x + ripple, 2 * kHorizon - y, false);
        const Colour water = mix(reflection * 0.8, kWater, 0.12 + 0.55 * depth);
        const double path = std::exp(-std::pow((x - kSunX) / (30 + 80 * depth), 2));
        const double streak = smoothstep(0.58, 0.78, fractalNoise(x / 22, y / 2, 64, 2, 37));
        return mix(water, Colour{1.0, 0.86, 0.62}, path * streak * 0.85);
    }

    Colour withForeground(Colour scene, double x, double y) const {
        const double hill =
            std::max(insideAmount(hillTop_(x) - y, 1.0), insideAmount(islandTop_(x) - y, 1.0));
        // A warm rim where the sun grazes the tops of the hill and the island.
        const double depth = std::max(y - hillTop_(x), y - islandTop_(x));
        const Colour ground = mix(Colour{0.32, 0.16, 0.14}, kSilhouette, smoothstep(0, 3, depth));
        const Colour colour = mix(scene, ground, hill);
        switch (pagodaPart(x, y, kPagodaX, hillTop_(kPagodaX) + 4)) {
            case PagodaPart::kWindow:
                return kWindowLight;
            case PagodaPart::kBody:
                return kSilhouette;
            case PagodaPart::kNone:
                break;
        }
        for (const Pine& pine : pines_) {
            if (insidePine(pine, x, y)) {
                return kSilhouette;
            }
        }
        return mix(colour, kSilhouette * 1.5, flockCoverage(x, y));
    }

    std::vector<SampledCurve> skylines_;
    SampledCurve hillTop_;
    SampledCurve islandTop_;
    std::vector<Pine> pines_;
};

// A red seal in the top right corner, carved with 方块 (blocks), as a
// painter signs a landscape.
class Seal {
  public:
    explicit Seal(const FontFace& font)
        : upper_(font, U'方', 17, kCentreX, kCentreY - 9.5, 0.02, 6),
          lower_(font, U'块', 17, kCentreX, kCentreY + 9.5, 0.02, 6) {}

    Colour over(Colour background, double x, double y) const {
        const double d = roundedBoxDistance(x, y, kCentreX, kCentreY, 13, 22, 3);
        const double wear = (periodicNoise(x / 2, y / 2, 512, 53) - 0.5) * 1.2;
        const double inside = insideAmount(d + wear, 1.0);
        if (inside <= 0) {
            return background;
        }
        const double carved = std::max(upper_.coverage(x, y), lower_.coverage(x, y));
        const Colour seal = mix(Colour{0.78, 0.12, 0.10}, Colour{0.98, 0.88, 0.80}, carved);
        return mix(background, seal, inside * 0.92);
    }

  private:
    static constexpr double kCentreX = 724;
    static constexpr double kCentreY = 52;
    GlyphStamp upper_;
    GlyphStamp lower_;
};

// The frame of each leaf of the folding screen: dark wood with a thin gold
// bead inside it. Every tile is framed alike on all four sides, so where the
// renderer's texture filtering wraps a tile's edge onto the opposite one,
// the two match.
Colour withLeafFrame(Colour painting, double x, double y) {
    constexpr double kWood = 3;
    constexpr double kBead = 1.2;
    constexpr Colour kFrameWood = {0.10, 0.06, 0.05};
    constexpr Colour kFrameBead = {0.80, 0.62, 0.30};
    const double edge = distanceToSquareEdge(std::fmod(x, kPanelTileSize),
                                             std::fmod(y, kPanelTileSize), kPanelTileSize);
    const Colour beaded =
        mix(kFrameBead, painting, smoothstep(kWood + kBead - 0.5, kWood + kBead + 0.5, edge));
    return mix(kFrameWood, beaded, smoothstep(kWood - 0.5, kWood + 0.5, edge));
}

}  // namespace

Picture landscapePicture(const FontFace& font) {
    const Landscape landscape;
    const Seal seal(font);
    return renderPicture(static_cast<int>(kWidth), static_cast<int>(kHeight), 2,
                         [&](double x, double y) {
                             return withLeafFrame(seal.over(landscape.colour(x, y), x, y), x, y);
                         });
}

std::array<Picture, kPanelTiles> picturePanelTiles(const FontFace& font) {
    const Picture whole = landscapePicture(font);
    std::array<Picture, kPanelTiles> tiles;
    std::size_t tile = 0;
    for (int row = 0; row < kPanelRows; ++row) {
        for (int column = 0; column < kPanelColumns; ++column) {
            tiles[tile++] = cropPicture(whole, column * kPanelTileSize, row * kPanelTileSize,
                                        kPanelTileSize, kPanelTileSize);
        }
    }
    return tiles;
}
