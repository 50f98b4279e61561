/*
 * Turns the bytes behind an archive's header into a table of entries in two steps. The records are
 * parsed first, since their varying lengths decide where the data begins; then each entry's offset
 * is summed from the sizes before it, as the records hold no offsets. The functions that take a
 * file or a whole head end in parseDirectory. Of these, readDirectory looks at neither the magic
 * nor bytes left over after the last entry, while parseArchiveHead refuses both a wrong magic and
 * a leftover.
 */
#include "assetlib/archive/archive_directory.h"

#include <algorithm>

namespace {

std::uint32_t loadLittleEndian32(std::span<const std::uint8_t> bytes) {
    // Each byte is widened before its shift, as a top byte of 0x80 or more would not fit a signed
    // int. The bytes 2C 01 00 00 give 300.
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// Parses one record at the start of bytes into entry (all but dataOffset);
// returns the record's length, or 0 when it does not fit the format.
std::size_t parseRecord(std::span<const std::uint8_t> bytes, DirectoryEntry& entry) {
    // One byte more than the longest name, so that the separator after a 32-byte name is still
    // found; after 33 bytes it lies outside and the record is refused. This also keeps the copy
    // below within nameBytes.
    const auto nameWindow = bytes.first(std::min(bytes.size(), xq::kMaxNameLength + 1));
    const auto separator = std::find(nameWindow.begin(), nameWindow.end(), xq::kNameSeparator);
    if (separator == nameWindow.end()) {
        return 0;
    }
    const auto nameLength = static_cast<std::size_t>(separator - nameWindow.begin());
    const auto name = bytes.first(nameLength);
    if (nameLength == 0 || std::find(name.begin(), name.end(), 0) != name.end()) {
        return 0;
    }
    const std::size_t recordLength = nameLength + 1 + xq::kSizeFieldLength;
    if (bytes.size() < recordLength) {
        return 0;
    }
    std::copy(name.begin(), name.end(), entry.nameBytes.begin());
    entry.nameLength = static_cast<std::uint8_t>(nameLength);
    entry.size = loadLittleEndian32(bytes.subspan(nameLength + 1, xq::kSizeFieldLength));
    return recordLength;
}

}  // namespace

std::optional<ArchiveDirectory> parseDirectory(std::span<const std::uint8_t> bundleHead,
                                               std::uint64_t archiveLength) {
    if (bundleHead.empty()) {
        return std::nullopt;
    }
    ArchiveDirectory directory;
    directory.entryCount = bundleHead[0];
    // Counted from the count field, so that subspan(parsed) starts at the next record. When the
    // bytes run out it is empty, and parseRecord returns 0.
    std::size_t parsed = xq::kCountFieldLength;
    for (std::size_t k = 0; k < directory.entryCount; ++k) {
        const std::size_t recordLength =
            parseRecord(bundleHead.subspan(parsed), directory.entries[k]);
        if (recordLength == 0) {
            return std::nullopt;
        }
        parsed += recordLength;
    }
    const std::uint64_t fileEnd = std::min(archiveLength, xq::kMaxArchiveOffset);
    // The sum is kept in 64 bits so that adding a 32-bit size cannot wrap before the check. With a
    // 34-byte header, a one-byte count and two 10-byte records, data starts at 55; sizes 100 and
    // 20 give offsets 55 and 155 and dataEnd 175.
    std::uint64_t offset = xq::kHeaderLength + parsed;
    directory.dataStart = static_cast<std::uint32_t>(offset);
    for (std::size_t k = 0; k < directory.entryCount; ++k) {
        DirectoryEntry& entry = directory.entries[k];
        if (offset + entry.size > fileEnd) {
            return std::nullopt;
        }
        entry.dataOffset = static_cast<std::uint32_t>(offset);
        offset += entry.size;
    }
    directory.dataEnd = static_cast<std::uint32_t>(offset);
    return directory;
}

std::optional<ArchiveDirectory> readDirectory(ReadOnlyFile& file, std::uint64_t archiveLength) {
    std::array<std::uint8_t, xq::kMaxDirectoryLength> head;
    if (!file.seekTo(xq::kHeaderLength)) {
        return std::nullopt;
    }
    const std::optional<std::size_t> got = file.read(head);
    if (!got) {
        return std::nullopt;
    }
    return parseDirectory(std::span(head).first(*got), archiveLength);
}

std::optional<ArchiveDirectory> parseArchiveHead(std::span<const std::uint8_t> head,
                                                 std::uint64_t archiveLength) {
    if (head.size() < xq::kHeaderLength ||
        !std::equal(xq::kMagic.begin(), xq::kMagic.end(), head.begin())) {
        return std::nullopt;
    }
    std::optional<ArchiveDirectory> directory =
        parseDirectory(head.subspan(xq::kHeaderLength), archiveLength);
    // parseDirectory accepts a file longer than its entries; here dataEnd 175 needs a file of
    // exactly 175 bytes.
    if (!directory || directory->dataEnd != archiveLength) {
        return std::nullopt;
    }
    return directory;
}

std::optional<ArchiveDirectory> readUnverifiedDirectory(const char* path) {
    ReadOnlyFile file(path);
    const std::optional<std::uint64_t> length =
        file.isOpen() ? file.regularFileSize() : std::nullopt;
    if (!length) {
        return std::nullopt;
    }
    std::array<std::uint8_t, xq::kHeaderLength + xq::kMaxDirectoryLength> head;
    const std::optional<std::size_t> got =
        file.read(std::span(head).first(std::min<std::uint64_t>(*length, head.size())));
    if (!got) {
        return std::nullopt;
    }
    return parseArchiveHead(std::span(head).first(*got), *length);
}

const DirectoryEntry* findEntry(const ArchiveDirectory& directory, std::string_view name) {
    // Slots from entryCount on were never filled in, so the search must stop before them.
    const auto entries = std::span(directory.entries).first(directory.entryCount);
    const auto found =
        std::find_if(entries.begin(), entries.end(),
                     [name](const DirectoryEntry& entry) { return entry.name() == name; });
    // The pointer leads into the caller's directory and lives no longer than it; callers subtract
    // entries.data() from it to get the entry's index.
    return found == entries.end() ? nullptr : &*found;
}
