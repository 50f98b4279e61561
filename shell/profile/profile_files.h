// The file operations that the player's files need: reading a small regular
// file, an exclusive lock between processes that waits a bounded time,
// replacing a file whole through the library's StagedOutput (the one safe
// way to write a file on each system), and moving a damaged file aside
// without ever replacing an earlier one. The system's part of each is in
// profile_files_posix.cpp or profile_files_win32.cpp.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "assetlib/files/staged_output.h"

// The path as UTF-8 text, for messages.
std::string displayPath(const std::filesystem::path& path);

// The largest settings or records file that is read.
inline constexpr std::size_t kLargestProfileFile = std::size_t{1024} * 1024;

enum class FileReadResult { Read, Missing, TooLarge, NotRegular, Failed };

struct FileContents {
    FileReadResult result = FileReadResult::Failed;
    std::string text;   // Read: the whole file
    std::string cause;  // Failed: what the system said
};

// Reads the file when it is a regular file of at most limit bytes. Anything
// else (a FIFO, a device, a folder) is never waited on or read. A symbolic
// link is read through.
FileContents readSmallRegularFile(const std::filesystem::path& file, std::size_t limit);

// Why a file that was there was not read, for a diagnostic: "larger than
// 1 MiB", "not a regular file" or "cannot be read (CAUSE)".
std::string whyNotRead(const FileContents& contents);

// Makes the folder of file with its parents; false, with the cause naming
// the folder, when it cannot.
bool makeFolderOf(const std::filesystem::path& file, std::string& cause);

// Holds an exclusive lock on lockFile until destroyed. The lock file is
// created when missing, readable and writable by its owner only, so that no
// other user can take the lock and hold it; it stays, as its name is the
// one stable thing the processes share. A symbolic link or anything but a
// regular file at its name is refused, never followed or created through.
// Another process holding the lock is waited for at most `patience`.
class ExclusiveFileLock {
  public:
    ExclusiveFileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds patience);
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

    bool held() const { return held_; }
    // When not held: why, naming the lock file.
    const std::string& cause() const { return cause_; }

  private:
    enum class Attempt { Locked, HeldByAnother, Failed };

    // The system's part: open the file (cause_ set when it cannot), try
    // the lock once without waiting, close.
    bool open(const std::filesystem::path& lockFile);
    Attempt tryLock(const std::filesystem::path& lockFile);
    void close();

    std::intptr_t handle_ = -1;
    bool held_ = false;
    std::string cause_;
};

// A file's new contents on their way: written beside the file through
// StagedOutput, which follows a symbolic link to the file it leads to, and
// given the file's name (and mode) only by commit. Until then the file is
// unchanged, and so it stays after any failure.
class FileReplacement {
  public:
    explicit FileReplacement(const std::filesystem::path& file);

    // Writes contents into the new file; false when it cannot be made or
    // written.
    bool write(std::string_view contents);
    bool commit();

    // The file that commit replaces: file with its links followed.
    std::filesystem::path replaced() const;
    // The file for a message: its path, or "PATH, a link to TARGET" when it
    // is a link (so that a message names both, once each).
    std::string where() const;
    // When write or commit failed: what the system said.
    std::string cause() const;

  private:
    std::filesystem::path file_;
    StagedOutput output_;
};

// Moves file aside to the first name of "ASIDE", "ASIDE.2", "ASIDE.3"...
// that nothing holds, never over an existing file. The name it took, or
// nothing with the cause.
std::optional<std::filesystem::path> moveAsideUnderFreeName(const std::filesystem::path& file,
                                                            const std::filesystem::path& aside,
                                                            std::string& cause);

// The system's move of from to to when nothing is at to.
enum class MoveResult { Moved, NameTaken, Failed };
MoveResult moveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                                std::string& cause);
