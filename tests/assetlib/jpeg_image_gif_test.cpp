// JPEG24bitXQ on GIF pictures: the first frame in its place on the logical screen, the rest of
// the screen in the background colour, interlaced rows in order, later frames ignored.
#include <gtest/gtest.h>

#include <string>

#include "decoded_picture.h"
#include "picture_encoders.h"

namespace {

// Eight entries, a power of two as GIF colour tables require, and no two alike, so that a wrong
// index shows as a wrong colour.
const std::vector<GifColorType> kGlobalColours{{10, 20, 30},    {200, 40, 40},  {40, 200, 40},
                                               {40, 40, 200},   {250, 250, 0},  {0, 250, 250},
                                               {120, 120, 120}, {255, 255, 255}};

// None of these is also a global colour, so a frame decoded with the wrong table cannot match.
const std::vector<GifColorType> kLocalColours{{1, 2, 3}, {90, 0, 180}, {180, 90, 0}, {0, 180, 90}};

// Each row starts three colours further on than the one above, so rows put in the wrong order
// show: with 8 colours, row 0 starts 0, 1, 2 and row 1 starts 3, 4, 5. colourCount must not exceed
// the size of the table the frame uses.
GifFrame frameAt(int left, int top, int width, int height, int colourCount) {
    GifFrame frame{left, top, width, height, false, {}, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            frame.indices.push_back(static_cast<std::uint8_t>((x + 3 * y) % colourCount));
        }
    }
    return frame;
}

// Only the flag changes. The indices stay in top-to-bottom order, so the expected picture is the
// same as without interlacing.
GifFrame interlaced(GifFrame frame) {
    frame.interlaced = true;
    return frame;
}

// The frame's indices must be below 4, the size of this table, so callers build it with a
// colourCount of 4.
GifFrame withLocalColours(GifFrame frame) {
    frame.localColours = kLocalColours;
    return frame;
}

// The screen as a viewer shows it after the first frame: background, then the frame's colours.
SamplePicture firstFrameOnScreen(const GifRecipe& gif) {
    const GifFrame& frame = gif.frames.front();
    // The screen grows to hold a frame that reaches past it: an 8 x 8 screen with a 10 x 6 frame
    // at (4, 5) becomes 14 x 11.
    const auto width =
        static_cast<std::uint32_t>(std::max(gif.screenWidth, frame.left + frame.width));
    const auto height =
        static_cast<std::uint32_t>(std::max(gif.screenHeight, frame.top + frame.height));
    const std::vector<GifColorType>& colours =
        frame.localColours.empty() ? gif.globalColours : frame.localColours;
    // The background comes from the global table even when the frame has local colours.
    std::vector<GifColorType> screen(std::size_t{width} * height,
                                     gif.globalColours[gif.backgroundIndex]);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            // On a screen 20 wide, the first pixel of a frame at (5, 3) lands at 3 * 20 + 5 = 65.
            screen[(frame.top + y) * width + frame.left + x] =
                colours[frame.indices[y * frame.width + x]];
        }
    }
    SamplePicture picture{width, height, 3, {}};
    for (const GifColorType& colour : screen) {
        picture.samples.insert(picture.samples.end(), {colour.Red, colour.Green, colour.Blue});
    }
    return picture;
}

struct GifCase {
    std::string name;
    GifRecipe recipe;
};

// The second frame of the last case covers the whole screen in local colours, so drawing it would
// change every pixel.
std::vector<GifCase> gifCases() {
    return {
        {"OneFrameFillingTheScreen", {17, 9, 0, kGlobalColours, false, {frameAt(0, 0, 17, 9, 8)}}},
        {"InterlacedFrame",
         {7, 19, 0, kGlobalColours, false, {interlaced(frameAt(0, 0, 7, 19, 8))}}},
        {"SmallerFrameOnBackground", {20, 16, 6, kGlobalColours, false, {frameAt(5, 3, 9, 7, 8)}}},
        {"LocalColourTable",
         {12, 12, 7, kGlobalColours, false, {withLocalColours(frameAt(2, 2, 8, 8, 4))}}},
        {"TransparencyExtensionFirst", {9, 9, 0, kGlobalColours, true, {frameAt(0, 0, 9, 9, 8)}}},
        {"FrameReachingPastTheScreen", {8, 8, 1, kGlobalColours, false, {frameAt(4, 5, 10, 6, 8)}}},
        {"SecondFrameIgnored",
         {10,
          10,
          0,
          kGlobalColours,
          false,
          {frameAt(0, 0, 10, 10, 8), withLocalColours(frameAt(0, 0, 10, 10, 4))}}},
    };
}

void PrintTo(const GifCase& gif, std::ostream* out) {
    *out << gif.name;
}

class EveryGif : public testing::TestWithParam<GifCase> {};

TEST_P(EveryGif, DecodesTheFirstFrameOnItsScreen) {
    const GifRecipe& gif = GetParam().recipe;
    const DecodedPicture decoded(encodeGif(gif));
    // GIF stores its colours without loss, so no difference is tolerated.
    EXPECT_EQ(differences(decoded, firstFrameOnScreen(gif), 0), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryGif, testing::ValuesIn(gifCases()),
                         [](const auto& tested) { return tested.param.name; });

}  // namespace
