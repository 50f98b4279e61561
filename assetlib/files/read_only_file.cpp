// The part of ReadOnlyFile that every platform shares, built on read() and
// the file's stamp.
#include "assetlib/files/read_only_file.h"

#include <algorithm>
#include <array>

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

std::optional<std::uint64_t> ReadOnlyFile::regularFileSize() const {
    const std::optional<FileStamp> stamp = currentStamp();
    if (!stamp) {
        return std::nullopt;
    }
    return stamp->size;
}

bool ReadOnlyFile::unchangedSinceOpen() const {
    return currentStamp() == openedStamp_;
}
