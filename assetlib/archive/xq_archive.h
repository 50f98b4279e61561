// What an XQArchive handle of OpenXQ is: the directory of an archive verified
// in one pass, and a way to hand out its entries. The two kinds of handle,
// in_memory_archive.h and file_backed_archive.h, implement it; which one an
// archive gets is decided in archive_handle.h.
#pragma once

#include <cstddef>

#include "assetlib/archive/archive_directory.h"
#include "tessork.h"

struct XQArchive {
    virtual ~XQArchive() = default;

    // Hands out entry k (k < directory.entryCount) in a new block, with
    // ReadXQEntry's results for an entry that the directory has: out is
    // filled only on TESSORK_XQ_FOUND.
    virtual int handOut(std::size_t k, Blob& out) const = 0;

    ArchiveDirectory directory;
};
