// The numbers of the result codes of tessork.h. A program built against the
// header holds them as numbers, so a code renumbered breaks every caller
// built before, although the library's exported functions stay the same and
// no comparison of its interface sees the change.
#include <gtest/gtest.h>

#include "tessork.h"

namespace {

struct ResultCode {
    const char* name;
    int code;
    int number;
};

constexpr ResultCode kResultCodes[] = {
    {"TESSORK_XQ_FOUND", TESSORK_XQ_FOUND, 1},
    {"TESSORK_XQ_INVALID", TESSORK_XQ_INVALID, 0},
    {"TESSORK_XQ_NO_SUCH_ENTRY", TESSORK_XQ_NO_SUCH_ENTRY, -1},
    {"TESSORK_XQ_CHANGED", TESSORK_XQ_CHANGED, -2},
    {"TESSORK_BMP_DONE", TESSORK_BMP_DONE, 1},
    {"TESSORK_BMP_NOT_BMP", TESSORK_BMP_NOT_BMP, -1},
    {"TESSORK_BMP_NOT_24_BIT", TESSORK_BMP_NOT_24_BIT, -2},
    {"TESSORK_BMP_COMPRESSED", TESSORK_BMP_COMPRESSED, -3},
    {"TESSORK_BMP_MALFORMED", TESSORK_BMP_MALFORMED, -4},
    {"TESSORK_BMP_OUT_OF_MEMORY", TESSORK_BMP_OUT_OF_MEMORY, -5},
    {"TESSORK_PACK_DONE", TESSORK_PACK_DONE, 1},
    {"TESSORK_PACK_INPUT_ERROR", TESSORK_PACK_INPUT_ERROR, 0},
    {"TESSORK_PACK_COUNT_OUT_OF_RANGE", TESSORK_PACK_COUNT_OUT_OF_RANGE, -3},
    {"TESSORK_PACK_OUTPUT_ERROR", TESSORK_PACK_OUTPUT_ERROR, -4},
    {"TESSORK_PACK_DOES_NOT_FIT", TESSORK_PACK_DOES_NOT_FIT, -5},
    {"TESSORK_PACK_UNSAFE_NAME", TESSORK_PACK_UNSAFE_NAME, -6},
    {"TESSORK_PACK_DUPLICATE_NAME", TESSORK_PACK_DUPLICATE_NAME, -7},
};

TEST(ResultCodes, KeepTheNumbersOfTheFirstRelease) {
    for (const ResultCode& result : kResultCodes) {
        EXPECT_EQ(result.code, result.number) << result.name;
    }
}

}  // namespace
