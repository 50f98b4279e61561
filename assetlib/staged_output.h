// A new file written beside its destination under a temporary name, renamed
// over the destination only once it is complete, so that a failed write never
// destroys what the destination held.
#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <span>

class StagedOutput {
  public:
    // Creates the temporary file beside destination (same folder, so the
    // final rename stays within one file system).
    explicit StagedOutput(const char* destination);
    // Removes the temporary file unless it was committed.
    ~StagedOutput();
    StagedOutput(const StagedOutput&) = delete;
    StagedOutput& operator=(const StagedOutput&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }

    // Appends bytes; false when they cannot all be written.
    bool append(std::span<const std::uint8_t> bytes);

    // Overwrites bytes already appended, starting at offset.
    bool overwriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes);

    // Flushes the file to disk and renames it over the destination; false
    // when any of that fails, in which case the destination is unchanged.
    bool commit();

  private:
    enum class OpenResult { Opened, NameTaken, Failed };

    bool createTemporaryFile();
    void discard();

    // What each operating system does for the members above, in
    // staged_output_posix.cpp and staged_output_win32.cpp.
    static long processId();
    OpenResult openTemporaryFile();
    std::optional<std::uint64_t> fileEnd();
    bool writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    bool flushToDisk();
    bool closeFile();  // and forget the descriptor
    bool replaceDestination();

    // Fixed buffers keep the packers free of allocations that could throw.
    char destination_[PATH_MAX] = {};
    char temporaryPath_[PATH_MAX] = {};
    int descriptor_ = -1;
};
