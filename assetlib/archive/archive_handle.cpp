/*
 * Measures the file once it is open, then lets that length choose the kind of archive; null means
 * no regular file could be opened or the chosen kind yielded none.
 */
#include "assetlib/archive/archive_handle.h"

#include <memory>
#include <optional>
#include <utility>

#include "assetlib/archive/file_backed_archive.h"
#include "assetlib/archive/in_memory_archive.h"
#include "assetlib/files/read_only_file.h"

XQArchive* openArchiveHandle(const char* path, std::uint64_t inMemoryLimit) {
    ReadOnlyFile file(path);
    const std::optional<std::uint64_t> length =
        file.isOpen() ? file.regularFileSize() : std::nullopt;
    if (!length) {
        return nullptr;
    }
    if (*length <= inMemoryLimit) {
        return InMemoryArchive::read(file).release();
    }
    // The handle takes over the open file; the caller owns the result until CloseXQ.
    return FileBackedArchive::verify(std::move(file)).release();
}
