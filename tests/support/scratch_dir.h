// A fresh folder for the files of a test, a fuzzing run or a benchmark,
// removed with everything in it at the end, and small file helpers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "test_bytes.h"

Bytes bytesOf(const std::string& text);

// length pseudo-random bytes, the same for the same seed.
Bytes patternedBytes(std::size_t length, std::uint8_t seed);

class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Writes bytes to path, replacing what was there.
void writeFile(const std::filesystem::path& path, const Bytes& bytes);

// Inverts the byte at offset of the file at path in place: the file keeps its
// length and every other byte.
void flipByteInPlace(const std::filesystem::path& path, std::uint64_t offset);

// The bytes of the file at path; nothing when it cannot be read.
std::optional<Bytes> readFile(const std::filesystem::path& path);

// The names of the files in folder, sorted.
std::vector<std::string> filesIn(const std::filesystem::path& folder);
