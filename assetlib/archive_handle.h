// The archive behind an XQArchive handle of OpenXQ: the directory of an
// archive verified in one pass, and the entries behind it, either kept in
// memory (in_memory_archive.h) or read again from the file, which the
// handle keeps open, and checked against that pass (file_backed_archive.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "archive_directory.h"
#include "tessork.h"

struct XQArchive {
    virtual ~XQArchive() = default;

    // Hands out entry k (k < directory.entryCount) in a new block, with
    // ReadXQEntry's results for an entry that the directory has: out is
    // filled only on TESSORK_XQ_FOUND.
    virtual int handOut(std::size_t k, Blob& out) const = 0;

    ArchiveDirectory directory;
};

// The length up to which OpenXQ keeps an archive in memory.
inline constexpr std::uint64_t kInMemoryLimit = std::uint64_t{64} << 20;

// OpenXQ, which keeps archives of up to inMemoryLimit bytes in memory and
// reads longer ones from their file. The length is taken from the file that
// the verifying pass then reads, through the same open file, so that a file
// put in the archive's place meanwhile cannot make the memory grow.
XQArchive* openArchiveHandle(const char* path, std::uint64_t inMemoryLimit);
