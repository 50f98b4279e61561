// Opening an XQArchive handle (xq_archive.h): the entries of an archive
// either kept in memory (in_memory_archive.h) or read again from the file,
// which the handle keeps open, and checked against the verifying pass
// (file_backed_archive.h).
#pragma once

#include <cstdint>

#include "assetlib/archive/xq_archive.h"

// The length up to which OpenXQ keeps an archive in memory.
inline constexpr std::uint64_t kInMemoryLimit = std::uint64_t{64} << 20;

// OpenXQ, which keeps archives of up to inMemoryLimit bytes in memory and
// reads longer ones from their file. The length is taken from the file that
// the verifying pass then reads, through the same open file, so that a file
// put in the archive's place meanwhile cannot make the memory grow.
XQArchive* openArchiveHandle(const char* path, std::uint64_t inMemoryLimit);
