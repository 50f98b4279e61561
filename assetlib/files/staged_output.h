// A new file written beside its destination, given the destination's name
// only once it is complete, so that a failed or interrupted write never
// destroys what the destination held and leaves nothing behind. The library's
// packers and the game's own files (records, settings) are all written
// through it.
//
// Where the file system allows it (Linux, O_TMPFILE) the file has no name at
// all until the commit links it in, so even a killed process leaves nothing.
// Elsewhere it has a temporary name, "DESTINATION.tessork-PID-N"
// (temporary_name.h), taken with O_CREAT|O_EXCL|O_NOFOLLOW, so that nothing
// planted in the folder is ever followed or truncated; such files are
// removed by removeTemporaryFiles (which a program may call from a signal
// handler) and, when their process is gone, by the next StagedOutput for a
// destination in the same folder.
#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <span>

// The characters of the system's own paths: UTF-16 on Windows.
#if defined(_WIN32)
using PathChar = wchar_t;
#else
using PathChar = char;
#endif

class StagedOutput {
  public:
    // Creates the new file beside destination (same folder, so the final
    // rename stays within one file system). A destination that is a symbolic
    // link is followed, link after link: the file it leads to is the one
    // replaced and the links stay, as text editors do. A link that leads to
    // nothing is refused (isOpen is false, systemError ENOENT), as cp
    // refuses to write through one. On Windows a narrow destination is in
    // the ANSI code page, as the C runtime reads it.
    explicit StagedOutput(const char* destination);
#if defined(_WIN32)
    explicit StagedOutput(const wchar_t* destination);
#endif
    // Removes the new file unless it was committed.
    ~StagedOutput();
    StagedOutput(const StagedOutput&) = delete;
    StagedOutput& operator=(const StagedOutput&) = delete;

    bool isOpen() const {
        return file_ != kNoFile;
    }

    // Appends bytes; false when they cannot all be written.
    bool append(std::span<const std::uint8_t> bytes);

    // Overwrites bytes already appended, starting at offset.
    bool overwriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes);

    // Flushes the file to disk, gives it the permissions of the file it
    // replaces and renames it over the destination; false when any of that
    // fails, in which case the destination is unchanged.
    bool commit();

    // The file that commit replaces: the destination with its links
    // followed (as far as they were followed when a link was refused).
    const PathChar* destination() const {
        return destination_;
    }

    // What the system said at the first step that failed, errno on Linux and
    // GetLastError() on Windows; 0 while nothing has failed.
    int systemError() const {
        return systemError_;
    }

    // Removes the named temporary files of every StagedOutput of the process
    // that has not committed. Safe in a signal handler: no allocation, no
    // lock, only unlink calls.
    static void removeTemporaryFiles();

  private:
    enum class OpenResult { Opened, NameTaken, Failed };
    using NamedStep = OpenResult (StagedOutput::*)();
    static constexpr std::intptr_t kNoFile = -1;

    void start();
    bool claimTemporaryName(NamedStep step);
    bool nameBeforeCommit();
    void discard();
    void removeTemporaryName();
    // Keeps the first failure's error, from the system or as given; false.
    bool fail();
    bool fail(int error);

    // What each operating system does for the members above, in
    // staged_output_posix.cpp and staged_output_win32.cpp.
    static long processId();
    static int lastSystemError();
    static int nameTooLongError();
    bool takeDestination(const char* destination);
    bool resolveDestination();
    void sweepStaleTemporaries();
    bool openUnnamedFile();
    OpenResult openNamedFile();
    OpenResult linkUnnamedFile();
    std::optional<std::uint64_t> fileEnd();
    bool writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    bool flushToDisk();
    bool keepDestinationPermissions();
    bool closeFile();  // and forget it
    bool replaceDestination();
    static void removeFile(const PathChar* path);

    // Fixed buffers keep the packers free of allocations that could throw.
    PathChar destination_[PATH_MAX] = {};
    PathChar temporaryPath_[PATH_MAX] = {};
    // The descriptor on Linux, the HANDLE on Windows.
    std::intptr_t file_ = kNoFile;
    bool unnamed_ = false;
    int systemError_ = 0;
};
