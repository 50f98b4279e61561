// A file opened for reading by path, closed when the object ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

// Block length for streaming file contents: large enough that system calls
// cost nothing next to the digest, small enough for any thread's stack.
inline constexpr std::size_t kStreamBlockLength = std::size_t{1} << 16;

// What tells one state of a file from another without reading it: its
// length and the times its contents and its inode last changed, in
// nanoseconds (on Windows the length and the last-write time).
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0;

    bool operator==(const FileStamp&) const = default;
};

class ReadOnlyFile {
  public:
    // Opens path for reading; on Linux every open is shared, so handles that
    // others hold on the same file, for reading or writing, are no obstacle.
    // Only a regular file is opened: a FIFO, a device or a folder is not
    // (isOpen is false), and the open never waits for a writer or a device.
    explicit ReadOnlyFile(const char* path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    // Takes over other's file; other is left closed.
    ReadOnlyFile(ReadOnlyFile&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1)), openedStamp_(other.openedStamp_) {}
    ReadOnlyFile& operator=(ReadOnlyFile&&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }

    // Reads until buffer is full or the file ends. Returns the number of bytes
    // read (fewer than requested only at the end), or nothing on a read error.
    std::optional<std::size_t> read(std::span<std::uint8_t> buffer);

    // As read, from offset on, without moving the position read goes on
    // from. Several threads may read at once; read itself may not run
    // meanwhile.
    std::optional<std::size_t> readAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const;

    // Reads and drops up to byteCount bytes. Returns how many were dropped
    // (fewer only at the end of the file), or nothing on a read error.
    std::optional<std::uint64_t> skip(std::uint64_t byteCount);

    bool seekTo(std::uint64_t offset);

    // The run of the file that holds offset: up to where it is all data, or
    // all a hole, which reads as zeros, as far as the file system tells
    // (where it tells nothing, data up to the end). Moves the position that
    // read goes on from.
    struct Run {
        std::uint64_t end;
        bool hole;
    };
    Run runAt(std::uint64_t offset);

    // The length of a regular file; nothing for anything else.
    std::optional<std::uint64_t> regularFileSize() const;

    // True when the file still has the length and the times it had when it
    // was opened, so that what was read in between is one version of it.
    // A write in the same tick of the file system's clock as the last one
    // before the open leaves the times as they were and goes unseen.
    bool unchangedSinceOpen() const;

  private:
    // The stamp of the open regular file; nothing for anything else.
    std::optional<FileStamp> currentStamp() const;

    int descriptor_ = -1;
    FileStamp openedStamp_;
};
