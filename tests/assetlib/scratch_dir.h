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

// The bytes of the file at path; nothing when it cannot be read.
std::optional<Bytes> readFile(const std::filesystem::path& path);

// The names of the files in folder, sorted.
std::vector<std::string> filesIn(const std::filesystem::path& folder);
