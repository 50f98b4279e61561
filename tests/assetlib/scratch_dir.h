// A fresh folder for the files of one test, removed with everything in it
// when the test ends, and a fixture that works inside it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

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

// Runs each test inside its own scratch folder, since the packers take entry
// names as paths relative to the working directory.
class InScratchDir : public testing::Test {
  protected:
    InScratchDir();
    ~InScratchDir() override;

    const std::filesystem::path& scratch() const { return scratch_.path(); }

  private:
    std::filesystem::path previousWorkingDir_;
    ScratchDir scratch_;
};
