// The one pass over an XQ archive that every reader makes, the library's and
// the tessork command's. The header and the directory come first and are
// checked against the file's length before anything is digested; then every
// byte after the header is read once, straight into the place its reader
// wants it, and digested exactly as it lies there; at the end the digest is
// compared with the seal. So whatever the pass hands out is what the seal was
// checked over, even when the file is rewritten while it is read.
//
// Three kinds of reader: an EntryPlacement keeps whole entries in memory of
// its own; an EntryReceiver takes the restored pieces of the entries it wants
// as they go by, so that its memory stays the same whatever the archive's
// size; EntryCheckpoints keep no bytes at all, only states of the digest
// around every entry, to check the entry when they read it again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "assetlib/archive/archive_directory.h"
#include "assetlib/archive/entry_check.h"
#include "assetlib/digest/md5.h"
#include "assetlib/files/read_only_file.h"

// Where a pass puts the entries it reads.
class EntryPlacement {
  public:
    // Called once the directory is known to fit the file, before any entry
    // data is read: makes room for the entries to keep. False when there is
    // no memory for them; the pass then gives up.
    virtual bool prepare(const ArchiveDirectory& directory) = 0;

    // The entry's size bytes where entry k is read to and restored, or null
    // for an entry that is only digested.
    virtual std::uint8_t* placeOf(std::size_t k) = 0;

  protected:
    ~EntryPlacement() = default;
};

// Takes entries piece by piece. The seal is known only at the end, so a
// receiver keeps what it got apart until the pass says the seal matched.
class EntryReceiver {
  public:
    // The directory, known to fit the file, before any entry data is read.
    virtual void directoryRead(const ArchiveDirectory& directory) = 0;

    // Asked once at the start of entry k: whether its bytes are wanted.
    virtual bool wants(std::size_t k) = 0;

    // The next piece of wanted entry k, restored to the entry's own bytes.
    virtual void receive(std::size_t k, std::span<const std::uint8_t> piece) = 0;

  protected:
    ~EntryReceiver() = default;
};

// Takes the states of the pass's digest around every entry.
class EntryCheckpoints {
  public:
    // The directory, known to fit the file, before any entry data is read.
    virtual void directoryRead(const ArchiveDirectory& directory) = 0;

    // Entry k has been digested; check holds the states.
    virtual void entryDigested(std::size_t k, const EntryCheck& check) = 0;

  protected:
    ~EntryCheckpoints() = default;
};

struct SealCheck {
    // The digest of everything after the header, when the pass got that far.
    std::optional<Md5Digest> digest;
    // The digest matches the seal: the placed entries are the archive's.
    bool sealMatches = false;
};

// Reads the archive at path in one pass. The seal does not match (and the
// placed bytes are of no use) when the file cannot be opened or read, is not
// a regular file, does not start with the magic, ends within the header, or
// holds a directory that does not fit it exactly: these are refused before
// anything is digested.
SealCheck readSealedArchive(const char* path, EntryPlacement& placement);

// The same pass over a file just opened, which stays open afterwards.
SealCheck readSealedArchive(ReadOnlyFile& file, EntryPlacement& placement);

// The same pass, with every entry read through one block of the pass's own.
SealCheck streamSealedArchive(const char* path, EntryReceiver& receiver);

// The same pass over a file just opened, with every entry read through one
// block of the pass's own and only digested.
SealCheck checkpointSealedArchive(ReadOnlyFile& file, EntryCheckpoints& checkpoints);
