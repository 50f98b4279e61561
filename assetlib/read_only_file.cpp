// The part of ReadOnlyFile that every platform shares, built on read().
#include "read_only_file.h"

#include <algorithm>
#include <array>

// Reads instead of seeking, so the result counts bytes that exist: asked for 10000 with 5000 left,
// it gets 4096, then 904 of the next 4096, stops and returns 5000.
std::optional<std::uint64_t> ReadOnlyFile::skip(std::uint64_t byteCount) {
    std::array<std::uint8_t, 4096> dropped;
    std::uint64_t skipped = 0;
    while (skipped < byteCount) {
        const std::size_t wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(byteCount - skipped, dropped.size()));
        const std::optional<std::size_t> got = read(std::span(dropped).first(wanted));
        if (!got) {
            return std::nullopt;
        }
        skipped += *got;
        if (*got < wanted) {
            break;
        }
    }
    return skipped;
}
