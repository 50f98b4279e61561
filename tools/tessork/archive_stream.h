// One pass over an XQ archive from front to back in blocks of fixed size,
// digesting every byte after the header and handing the restored bytes of
// the wanted entries to a receiver as they go by. Memory stays the same
// whatever the archive's size; the seal is known only at the end, so a
// receiver keeps what it got apart until the pass says the seal matched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "archive_directory.h"

class EntryReceiver {
  public:
    // The directory, checked against the file's length, before any entry.
    virtual void directoryRead(const ArchiveDirectory& directory) = 0;

    // Asked once at the start of entry k: whether its bytes are wanted.
    virtual bool wants(std::size_t k) = 0;

    // The next piece of wanted entry k, restored to the entry's own bytes.
    virtual void receive(std::size_t k, std::span<const std::uint8_t> piece) = 0;

  protected:
    ~EntryReceiver() = default;
};

// Reads the archive at path once. True when it is an XQ archive whose
// directory fits the file and whose seal matches everything after the
// header: only then are the pieces handed out the archive's own.
bool passOverArchive(const char* path, EntryReceiver& receiver);
