// A file read in order from an offset on, where the runs that the file
// system tells are holes are filled with zeros instead of being read: they
// read as zeros anyway, and reading them would make the system fill its
// cache with pages of zeros, which for a file of gigabytes of holes costs
// more than digesting them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "assetlib/files/read_only_file.h"

// File is ReadOnlyFile; the tests give a file of their own that tells its
// holes as they choose and counts what is read of it. It needs runAt and
// readAt as ReadOnlyFile has them.
template <class File>
class BasicSparseFileReader {
  public:
    BasicSparseFileReader(File& file, std::uint64_t offset) : file_(file), offset_(offset) {}

    // As ReadOnlyFile::read, from where the last read ended.
    std::optional<std::size_t> read(std::span<std::uint8_t> buffer);

  private:
    File& file_;
    std::uint64_t offset_;
    // The run that holds offset_ when offset_ is below its end.
    ReadOnlyFile::Run run_{0, false};
};

template <class File>
std::optional<std::size_t> BasicSparseFileReader<File>::read(std::span<std::uint8_t> buffer) {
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

extern template class BasicSparseFileReader<ReadOnlyFile>;
using SparseFileReader = BasicSparseFileReader<ReadOnlyFile>;
