// An XQ archive read and verified in one pass and then held in memory: its
// directory and the bytes of every entry, exactly the bytes that the seal was
// checked over. Nothing is read from the file again, so a file rewritten
// after the pass cannot change what the archive hands out. For archives of a
// bounded length (see archive_handle.h): the memory is taken before the seal
// is known.
//
// A copy, about as long as the file, rather than a mapping of it: a mapping
// shows whatever the file holds when a page is first read, a file cut short
// under it kills the process with SIGBUS, and its length and time stamps,
// all there is to notice a change by, stay the same when it is rewritten in
// place within one tick of the clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "assetlib/archive/archive_seal_pass.h"
#include "assetlib/archive/xq_archive.h"
#include "assetlib/files/entry_block.h"
#include "assetlib/files/read_only_file.h"

class InMemoryArchive final : public XQArchive, private EntryPlacement {
  public:
    // Reads the archive open in file, just opened, once: it must be an XQ
    // archive whose directory fits the file exactly and whose seal matches
    // what follows the header. Nothing when any of that fails, when the file
    // cannot be read, or when there is no memory for the entries.
    static std::unique_ptr<InMemoryArchive> read(ReadOnlyFile& file);

    int handOut(std::size_t k, Blob& out) const override;

  private:
    InMemoryArchive() = default;

    bool prepare(const ArchiveDirectory& parsed) override;
    std::uint8_t* placeOf(std::size_t k) override;

    // The entries back to back in directory order, restored.
    OwnedEntryBlock entryData_;
};
