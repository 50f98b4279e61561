// A file opened for reading by path, closed when the object ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// Block length for streaming file contents: large enough that system calls
// cost nothing next to the digest, small enough for any thread's stack.
inline constexpr std::size_t kStreamBlockLength = std::size_t{1} << 16;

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

    bool isOpen() const { return descriptor_ >= 0; }

    // Reads until buffer is full or the file ends. Returns the number of bytes
    // read (fewer than requested only at the end), or nothing on a read error.
    std::optional<std::size_t> read(std::span<std::uint8_t> buffer);

    // Reads and drops up to byteCount bytes. Returns how many were dropped
    // (fewer only at the end of the file), or nothing on a read error.
    std::optional<std::uint64_t> skip(std::uint64_t byteCount);

    bool seekTo(std::uint64_t offset);

    // The length of a regular file; nothing for anything else.
    std::optional<std::uint64_t> regularFileSize() const;

  private:
    int descriptor_ = -1;
};
