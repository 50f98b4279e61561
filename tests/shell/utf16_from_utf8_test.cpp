// The message box's text conversion: UTF-8 in, the UTF-16 units that the
// text rasteriser takes out; malformed bytes become U+FFFD.
#include "shell/texts/utf16_from_utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// The name also becomes the end of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct Conversion {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

// Lets googletest show a failed case by its name instead of a dump of its bytes.
std::ostream& operator<<(std::ostream& out, const Conversion& conversion) {
    return out << conversion.name;
}

class Utf16FromUtf8 : public ::testing::TestWithParam<Conversion> {};

TEST_P(Utf16FromUtf8, GivesTheUnitsOfTheText) {
    EXPECT_EQ(utf16FromUtf8(GetParam().utf8), GetParam().utf16);
}

// A malformed sequence becomes one U+FFFD as a whole, not one per byte: E4 B8 cut off at the end
// gives one, as do the three bytes of the overlong slash. The literal after FF is split because
// "\xFFa" would be read as a single hex escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16FromUtf8,
    ::testing::Values(
        Conversion{"empty", "", u""}, Conversion{"ascii", "OpenGL!", u"OpenGL!"},
        Conversion{"two_bytes", "\xC3\xA9", u"\u00E9"},
        Conversion{"chinese_and_ascii", "\xE4\xB8\x8D\xE8\x83\xBDOpenGL", u"\u4E0D\u80FDOpenGL"},
        Conversion{"four_bytes_as_a_surrogate_pair", "\xF0\x9F\x98\x80", u"\U0001F600"},
        Conversion{"stray_continuation_byte", "a\x80z", u"a\uFFFDz"},
        Conversion{"cut_off_sequence", "a\xE4\xB8", u"a\uFFFD"},
        Conversion{"overlong_slash", "\xE0\x80\xAF", u"\uFFFD"},
        Conversion{"encoded_surrogate", "\xED\xA0\x80", u"\uFFFD"},
        Conversion{"beyond_unicode", "\xF4\x90\x80\x80", u"\uFFFD"},
        Conversion{"impossible_lead_byte",
                   "\xFF"
                   "a",
                   u"\uFFFDa"}),
    [](const ::testing::TestParamInfo<Conversion>& tested) { return tested.param.name; });

}  // namespace
