// The directory of an XQ archive: reading it and checking every record
// against the file, and finding an entry by name.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "assetlib/archive/xq_format.h"
#include "assetlib/files/read_only_file.h"

struct DirectoryEntry {
    std::array<char, xq::kMaxNameLength> nameBytes;
    std::uint8_t nameLength;
    std::uint32_t size;
    std::uint32_t dataOffset;  // from the start of the archive

    std::string_view name() const { return {nameBytes.data(), nameLength}; }
};

struct ArchiveDirectory {
    std::uint8_t entryCount = 0;
    std::array<DirectoryEntry, xq::kMaxEntries> entries;
    std::uint32_t dataStart = 0;  // where the entry data begins
    // Where the last entry ends: the length of the archive by its directory.
    std::uint32_t dataEnd = 0;
};

// Parses the directory from bundleHead, the bytes of the archive from offset
// 34 on (all of them, or at least the first kMaxDirectoryLength). Nothing when
// it does not fit the format or the archive of archiveLength bytes: the file
// ends inside the count or a record, a name is empty, longer than 32 bytes or
// holds a zero byte, or an entry runs past the end of the file or past 32-bit
// offsets.
std::optional<ArchiveDirectory> parseDirectory(std::span<const std::uint8_t> bundleHead,
                                               std::uint64_t archiveLength);

// Reads and parses the directory of the archive open in file.
std::optional<ArchiveDirectory> readDirectory(ReadOnlyFile& file, std::uint64_t archiveLength);

// The directory of an archive of archiveLength bytes from head, its first
// bytes (all of them, or at least kHeaderLength + kMaxDirectoryLength), as the
// seal pass checks it before digesting anything: nothing when head does not
// start with the magic, ends within the header, or holds a directory that
// does not fit the archive exactly, its last entry ending where the file ends.
std::optional<ArchiveDirectory> parseArchiveHead(std::span<const std::uint8_t> head,
                                                 std::uint64_t archiveLength);

// The directory of the archive at path, from its header and directory alone:
// the entries are not read and the seal is not checked. Nothing when the file
// is no regular file, cannot be read, or its head is refused as by
// parseArchiveHead.
std::optional<ArchiveDirectory> readUnverifiedDirectory(const char* path);

// The first entry in directory order whose name equals name byte for byte.
const DirectoryEntry* findEntry(const ArchiveDirectory& directory, std::string_view name);
