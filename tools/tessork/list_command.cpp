// tessork list ARCHIVE: the size and name of every entry, in directory order.
// The library verifies the archive; the directory is then read with the
// library's own parser, since no export hands out names.
#include "commands.h"

#include <cinttypes>
#include <cstdio>

#include "archive_check.h"
#include "archive_directory.h"

int runList(Arguments arguments) {
    if (arguments.size() != 1) {
        return reportUsageError("list needs exactly one archive");
    }
    const char* archive = arguments[0];
    if (!isValidArchive(archive)) {
        reportInvalidArchive(archive);
        return kExitFailure;
    }
    ReadOnlyFile file(archive);
    const std::optional<std::uint64_t> length = file.regularFileSize();
    const std::optional<ArchiveDirectory> directory =
        length ? readDirectory(file, *length) : std::nullopt;
    if (!directory) {
        reportError("%s: changed while it was read", archive);
        return kExitFailure;
    }
    for (std::size_t k = 0; k < directory->entryCount; ++k) {
        const DirectoryEntry& entry = directory->entries[k];
        std::printf("%10" PRIu32 "  %.*s\n", entry.size, static_cast<int>(entry.nameLength),
                    entry.nameBytes.data());
    }
    return kExitSuccess;
}
