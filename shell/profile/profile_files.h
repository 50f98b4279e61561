// The file operations that the player's files need, one part per system
// (profile_files_posix.cpp, profile_files_win32.cpp): reading a small
// regular file, an exclusive lock between processes, and replacing a file
// whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The path as UTF-8 text, for messages.
std::string displayPath(const std::filesystem::path& path);

// The largest settings or records file that is read.
inline constexpr std::size_t kLargestProfileFile = 1024 * 1024;

enum class FileReadResult { Read, Missing, TooLarge, NotRegular, Failed };

struct FileContents {
    FileReadResult result = FileReadResult::Failed;
    std::string text;   // Read: the whole file
    std::string cause;  // Failed: what the system said
};

// Reads the file when it is a regular file of at most limit bytes. Anything
// else (a FIFO, a device, a folder) is never waited on or read.
FileContents readSmallRegularFile(const std::filesystem::path& file, std::size_t limit);

// Why a file that was there was not read, for a diagnostic: "larger than
// 1 MiB", "not a regular file" or "cannot be read (CAUSE)".
std::string whyNotRead(const FileContents& contents);

// Holds an exclusive lock on lockFile, waiting for other processes to let
// go of theirs, until destroyed. The lock file is created when missing and
// stays: its name is the one stable thing the processes share.
class ExclusiveFileLock {
  public:
    explicit ExclusiveFileLock(const std::filesystem::path& lockFile);
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

    bool held() const { return held_; }
    // When not held: what the system said.
    const std::string& cause() const { return cause_; }

  private:
    std::intptr_t handle_ = -1;
    bool held_ = false;
    std::string cause_;
};

// Writes contents to a temporary file in the same folder (file's name with
// ".tmp" added, so callers writing one file must hold its lock), flushes it
// to the disk and renames it over file. False, with cause naming the path
// and what the system said, when any step fails; file is then unchanged.
bool replaceFile(const std::filesystem::path& file, std::string_view contents, std::string& cause);

// Renames from to to, replacing whatever was at to.
bool renameReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                     std::string& cause);
