// An XQ archive read and verified in one pass and then held in memory: its
// directory and the bytes of every entry, exactly the bytes that the seal was
// checked over. Nothing is read from the file again, so a file rewritten
// after the pass cannot change what the archive hands out.
//
// A copy, about as long as the file, rather than a mapping of it: a mapping
// shows whatever the file holds when a page is first read, a file cut short
// under it kills the process with SIGBUS, and its length and time stamps,
// all there is to notice a change by, stay the same when it is rewritten in
// place within one tick of the clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "archive_directory.h"

class VerifiedArchive {
  public:
    // Reads the archive at path once: it must be an XQ archive whose
    // directory fits the file exactly and whose seal matches what follows
    // the header. Nothing when any of that fails, when the file cannot be
    // read, or when there is no memory for the entries.
    static std::unique_ptr<VerifiedArchive> open(const char* path);

    std::size_t entryCount() const { return directory_.entryCount; }

    // Entry k (k < entryCount()) in directory order: its name and its bytes
    // as they were packed. The bytes live as long as the archive object.
    std::string_view entryName(std::size_t k) const { return directory_.entries[k].name(); }
    std::span<const std::uint8_t> entryBytes(std::size_t k) const;

    // The first entry in directory order whose name equals name byte for
    // byte, or nothing.
    std::optional<std::size_t> findEntry(std::string_view name) const;

    const ArchiveDirectory& directory() const { return directory_; }

  private:
    struct FreeBlock {
        void operator()(std::uint8_t* block) const { std::free(block); }
    };

    VerifiedArchive() = default;

    ArchiveDirectory directory_;
    // The entries back to back in directory order, restored.
    std::unique_ptr<std::uint8_t, FreeBlock> entryData_;
};
