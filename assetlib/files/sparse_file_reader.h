// A file read in order from an offset on, where the runs that the file
// system tells are holes are filled with zeros instead of being read: they
// read as zeros anyway, and reading them would make the system fill its
// cache with pages of zeros, which for a file of gigabytes of holes costs
// more than digesting them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "assetlib/files/read_only_file.h"

class SparseFileReader {
  public:
    SparseFileReader(ReadOnlyFile& file, std::uint64_t offset) : file_(file), offset_(offset) {}

    // As ReadOnlyFile::read, from where the last read ended.
    std::optional<std::size_t> read(std::span<std::uint8_t> buffer);

  private:
    ReadOnlyFile& file_;
    std::uint64_t offset_;
    // The run that holds offset_ when offset_ is below its end.
    ReadOnlyFile::Run run_{0, false};
};
