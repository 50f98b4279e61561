// A new file written beside its destination, given the destination's name
// only once it is complete, so that a failed or interrupted write never
// destroys what the destination held and leaves nothing behind.
//
// Where the file system allows it (Linux, O_TMPFILE) the file has no name at
// all until the commit links it in, so even a killed process leaves nothing.
// Elsewhere it has a temporary name, "DESTINATION.tessork-PID-N"
// (temporary_name.h); such files are removed by removeTemporaryFiles (which a
// program may call from a signal handler) and, when their process is gone, by
// the next StagedOutput for a destination in the same folder.
#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <span>

class StagedOutput {
  public:
    // Creates the new file beside destination (same folder, so the final
    // rename stays within one file system). A destination that is a symbolic
    // link is followed: the file it leads to is the one replaced.
    explicit StagedOutput(const char* destination);
    // Removes the new file unless it was committed.
    ~StagedOutput();
    StagedOutput(const StagedOutput&) = delete;
    StagedOutput& operator=(const StagedOutput&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }

    // Appends bytes; false when they cannot all be written.
    bool append(std::span<const std::uint8_t> bytes);

    // Overwrites bytes already appended, starting at offset.
    bool overwriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes);

    // Flushes the file to disk, gives it the permissions of the file it
    // replaces and renames it over the destination; false when any of that
    // fails, in which case the destination is unchanged.
    bool commit();

    // Removes the named temporary files of every StagedOutput of the process
    // that has not committed. Safe in a signal handler: no allocation, no
    // lock, only unlink calls.
    static void removeTemporaryFiles();

  private:
    enum class OpenResult { Opened, NameTaken, Failed };
    using NamedStep = OpenResult (StagedOutput::*)();

    bool claimTemporaryName(NamedStep step);
    bool nameBeforeCommit();
    void discard();
    void removeTemporaryName();

    // What each operating system does for the members above, in
    // staged_output_posix.cpp and staged_output_win32.cpp.
    static long processId();
    bool resolveDestination();
    void sweepStaleTemporaries();
    bool openUnnamedFile();
    OpenResult openNamedFile();
    OpenResult linkUnnamedFile();
    std::optional<std::uint64_t> fileEnd();
    bool writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    bool flushToDisk();
    bool keepDestinationPermissions();
    bool closeFile();  // and forget the descriptor
    bool replaceDestination();
    static void removeFile(const char* path);

    // Fixed buffers keep the packers free of allocations that could throw.
    char destination_[PATH_MAX] = {};
    char temporaryPath_[PATH_MAX] = {};
    int descriptor_ = -1;
    bool unnamed_ = false;
};
