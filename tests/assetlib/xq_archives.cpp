/*
 * Builds archives with the library's packers and reads them back, so that tests can compare
 * entries as plain values. Both packing helpers go through files on disk and stop at the first
 * packer that fails; both readEntry overloads hand their result to takeRead, which copies the
 * bytes out and frees the library's blob.
 */
#include "xq_archives.h"

#include <gtest/gtest.h>

#include "tessork.h"

void packArchive(const std::vector<Entry>& entries, const std::string& archivePath,
                 const std::string& bundlePath) {
    std::string nameList;
    for (const Entry& entry : entries) {
        writeFile(entry.name, entry.bytes);
        // The separator goes before a name once the list has text: "a" and "b" give "a|b".
        nameList += (nameList.empty() ? "" : "|") + entry.name;
    }
    ASSERT_EQ(
        PackMOXI(bundlePath.c_str(), nameList.c_str(), static_cast<std::int32_t>(entries.size())),
        TESSORK_PACK_DONE);
    ASSERT_EQ(PackXQ(archivePath.c_str(), bundlePath.c_str()), TESSORK_PACK_DONE);
}

void sealBundle(const Bytes& bundle, const std::string& archivePath) {
    const std::string bundlePath = archivePath + ".bundle";
    writeFile(bundlePath, bundle);
    ASSERT_EQ(PackXQ(archivePath.c_str(), bundlePath.c_str()), TESSORK_PACK_DONE);
}

namespace {

// The result of a read into blob, with the entry's bytes for 1.
ReadResult takeRead(int result, Blob& blob) {
    // For any other result the blob is neither read nor freed.
    if (result != TESSORK_XQ_FOUND) {
        return {result, {}};
    }
    // The copy has to come before FreeXQ, which releases the memory that blob.data points to.
    Bytes bytes(blob.data, blob.data + blob.size);
    FreeXQ(&blob);
    return {result, bytes};
}

}  // namespace

ReadResult readEntry(const std::string& archivePath, const std::string& name) {
    Blob blob{nullptr, 0};
    // The read finishes before takeRead's body starts, and blob goes by reference, so takeRead
    // sees it filled.
    return takeRead(ReadXQ(archivePath.c_str(), name.c_str(), &blob), blob);
}

void expectEntriesIn(const std::string& archivePath, const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        const ReadResult read = readEntry(archivePath, entry.name);
        EXPECT_EQ(read.result, TESSORK_XQ_FOUND);
        EXPECT_EQ(read.bytes, entry.bytes);
    }
}

void CloseArchive::operator()(XQArchive* archive) const {
    CloseXQ(archive);
}

ArchiveHandle openArchive(const std::string& archivePath) {
    return ArchiveHandle(OpenXQ(archivePath.c_str()));
}

ReadResult readEntry(const XQArchive* archive, const std::string& name) {
    Blob blob{nullptr, 0};
    return takeRead(ReadXQEntry(archive, name.c_str(), &blob), blob);
}
