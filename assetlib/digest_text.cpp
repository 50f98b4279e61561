#include "digest_text.h"

namespace {
// Lives for the whole process; every digest overwrites it, nobody frees it.
char digestText[2 * std::tuple_size_v<Md5Digest> + 1];
}  // namespace

const char* publishDigestText(const Md5Digest& digest) {
    static constexpr char kHexDigits[] = "0123456789abcdef";
    char* out = digestText;
    for (const std::uint8_t byte : digest) {
        *out++ = kHexDigits[byte >> 4];
        *out++ = kHexDigits[byte & 0x0f];
    }
    *out = '\0';
    return digestText;
}
