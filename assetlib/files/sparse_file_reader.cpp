#include "assetlib/files/sparse_file_reader.h"

#include <algorithm>

std::optional<std::size_t> SparseFileReader::read(std::span<std::uint8_t> buffer) {
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        if (offset_ >= run_.end) {
            run_ = file_.runAt(offset_);
        }
        const auto part = buffer.subspan(filled, static_cast<std::size_t>(std::min<std::uint64_t>(
                                                     buffer.size() - filled, run_.end - offset_)));
        std::size_t got = part.size();
        if (run_.hole) {
            std::fill(part.begin(), part.end(), std::uint8_t{0});
        } else {
            const std::optional<std::size_t> read = file_.readAt(offset_, part);
            if (!read) {
                return std::nullopt;
            }
            got = *read;
        }
        filled += got;
        offset_ += got;
        if (got < part.size()) {
            break;
        }
    }
    return filled;
}
