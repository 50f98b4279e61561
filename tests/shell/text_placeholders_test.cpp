// Filling a message's named placeholders with the values the code gives.
#include "shell/texts/text_placeholders.h"

#include <gtest/gtest.h>

namespace {

// Values are put in once and not searched again: "[{key}]" with the value "{key}" stays "[{key}]".
// A name must match whole, so a value for row leaves {rows} alone, and a brace that is never
// closed is copied as it stands. An empty value removes the placeholder, and a value whose name
// the text lacks changes nothing.
TEST(TextPlaceholders, EachNameTakesItsValueAndNothingElseChanges) {
    const struct {
        const char* name;
        std::string_view text;
        // The braces in the table initialise this list in place, so its elements live as long as
        // the table.
        std::initializer_list<Placeholder> values;
        std::string filled;
    } cases[] = {
        {"no placeholder", "Game over", {{"rows", "7"}}, "Game over"},
        {"one in the middle",
         "Paused, [{key}] key resumes",
         {{"key", "P"}},
         "Paused, [P] key resumes"},
        {"at both ends", "{rows}  Level {level}", {{"rows", "12"}, {"level", "2"}}, "12  Level 2"},
        {"the values in any order", "{a}-{b}", {{"b", "2"}, {"a", "1"}}, "1-2"},
        {"a name used twice", "{x} and {x}", {{"x", "y"}}, "y and y"},
        {"UTF-8 around it",
         "行数 {rows}  等级 {level}",
         {{"rows", "0"}, {"level", "1"}},
         "行数 0  等级 1"},
        {"a name given no value stays", "Best {rows} rows", {{"row", "3"}}, "Best {rows} rows"},
        {"a value's braces are not filled again", "[{key}]", {{"key", "{key}"}}, "[{key}]"},
        {"a brace left open",
         "{fault}; see {path",
         {{"fault", "F"}, {"path", "P"}},
         "F; see {path"},
        {"an empty value", "<{x}>", {{"x", ""}}, "<>"},
        {"an empty text", "", {{"x", "y"}}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fillPlaceholders(c.text, c.values), c.filled) << c.name;
    }
}

}  // namespace
