// An XQ archive too long to be held in memory: verified in one pass through a
// block of bounded length, which notes for every entry how the digest stood
// at its start, halfway and at its end (entry_check.h), with the file kept
// open. An entry asked for is read from the file again, its two halves
// digested afresh side by side from the states at their starts and restored,
// and handed out only when both come to the states at their ends: only bytes
// that the seal was checked over leave the archive, however the file changes
// after the pass. Nothing of the entries is held but their checks, and
// nothing is taken for them before the seal has matched.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "assetlib/archive/archive_seal_pass.h"
#include "assetlib/archive/entry_check.h"
#include "assetlib/archive/xq_archive.h"
#include "assetlib/archive/xq_format.h"
#include "assetlib/files/read_only_file.h"

class FileBackedArchive final : public XQArchive, private EntryCheckpoints {
  public:
    // Reads the archive open in file, just opened, once and keeps the file:
    // as InMemoryArchive::read, with no memory for the entries.
    static std::unique_ptr<FileBackedArchive> verify(ReadOnlyFile&& file);

    // TESSORK_XQ_CHANGED when the file no longer holds the entry as the pass
    // read it, TESSORK_XQ_INVALID when it cannot be read or there is no
    // memory for the entry.
    int handOut(std::size_t k, Blob& out) const override;

  private:
    explicit FileBackedArchive(ReadOnlyFile&& file) : file_(std::move(file)) {}

    void directoryRead(const ArchiveDirectory& parsed) override;
    void entryDigested(std::size_t k, const EntryCheck& check) override;

    // Reads entry k into place, the entry's size bytes, and restores it
    // there; handOut's results.
    int readBack(std::size_t k, std::span<std::uint8_t> place) const;

    // Reads piece, which the file holds from offset on; handOut's results.
    int readPiece(std::uint64_t offset, std::span<std::uint8_t> piece) const;

    ReadOnlyFile file_;
    std::array<EntryCheck, xq::kMaxEntries> checks_;
};
