// The hex float texts against the C++ library's own std::to_chars, for the
// kinds of float a replay may hold, and texts that are no float at all.
#include "shell/replay/hex_float.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// std::to_chars writes no terminating zero, so the text is cut at the pointer it returns. 64
// characters leave ample room: the largest finite float needs 14 with its sign, as in
// -1.fffffep+127.
std::string libraryText(float value) {
    std::array<char, 64> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::hex);
    return {text.data(), written.ptr};
}

using Limits = std::numeric_limits<float>;

// The values sit on the edges of the format: both zeros, both infinities, the smallest and largest
// subnormals, and 1 + epsilon, where just the last fraction bit is set.
const float kFloats[] = {
    0.0f,
    -0.0f,
    1.0f,
    -1.0f,
    1.5f,
    0.1f,
    -0.1f,
    3.14159265f,
    -2.5e-3f,
    1234567.0f,
    1.0e30f,
    Limits::max(),
    Limits::lowest(),
    Limits::min(),
    Limits::denorm_min(),
    -Limits::denorm_min(),
    Limits::min() / 3.0f,
    Limits::min() - Limits::denorm_min(),
    Limits::epsilon(),
    1.0f + Limits::epsilon(),
    Limits::infinity(),
    -Limits::infinity(),
};

TEST(HexFloat, WritesWhatTheLibraryWritesAndReadsItBack) {
    for (const float value : kFloats) {
        const std::string text = hexFloatText(value);
        EXPECT_EQ(text, libraryText(value)) << value;
        const std::optional<float> read = parseHexFloat(text);
        ASSERT_TRUE(read.has_value()) << text;
        // -0.0f == 0.0f holds, so a lost sign on zero would pass the comparison of values; the
        // sign bit is checked apart.
        EXPECT_EQ(std::signbit(*read), std::signbit(value)) << text;
        EXPECT_EQ(*read, value) << text;
    }
}

// Kept out of kFloats because a NaN is unequal to itself, so the check by == would fail even for a
// correct reading.
TEST(HexFloat, NotANumberKeepsItsSign) {
    for (const float value : {Limits::quiet_NaN(), -Limits::quiet_NaN()}) {
        const std::string text = hexFloatText(value);
        EXPECT_EQ(text, libraryText(value));
        const std::optional<float> read = parseHexFloat(text);
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_TRUE(std::isnan(*read));
        EXPECT_EQ(std::signbit(*read), std::signbit(value)) << text;
    }
}

// Some entries are one step from a valid text: "1.8p0" lacks the exponent's sign, "2p+0" has a
// leading digit other than 0 or 1, and "1.1234567p+0" has seven fraction digits where a float's 23
// bits fill at most six.
TEST(HexFloat, RefusesTextsThatAreNoHexFloat) {
    for (const char* text :
         {"", "-", "1", "1.", "1.8", "p+0", "2p+0", "1.8p", "1.8p0", "1.8q+0", "1.gp+0", "1.8p+x",
          "0x1.8p+0", " 1p+0", "1p+0 ", "1.1234567p+0", "infinity", "--1p+0", "1.8p+123456"}) {
        EXPECT_FALSE(parseHexFloat(text).has_value()) << '"' << text << '"';
    }
}

}  // namespace
