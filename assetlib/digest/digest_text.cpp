#include "assetlib/digest/digest_text.h"

#include <atomic>

namespace {
// Lives for the whole process; every digest overwrites it, nobody frees it.
char digestText[std::tuple_size_v<DigestText>];
}  // namespace

DigestText formatDigestText(const Md5Digest& digest) {
    static constexpr char kHexDigits[] = "0123456789abcdef";
    DigestText text;
    auto out = text.begin();
    for (const std::uint8_t byte : digest) {
        *out++ = kHexDigits[byte >> 4];
        *out++ = kHexDigits[byte & 0x0f];
    }
    *out = '\0';
    return text;
}

const char* publishDigestText(const Md5Digest& digest) {
    const DigestText text = formatDigestText(digest);
    for (std::size_t i = 0; i < text.size(); ++i) {
#ifdef __cpp_lib_atomic_ref
        std::atomic_ref(digestText[i]).store(text[i], std::memory_order_relaxed);
#else
        // A library without atomic_ref (Emscripten's) has one thread.
        digestText[i] = text[i];
#endif
    }
    return digestText;
}
