/*
 * Opens archives through a handle and checks that reading by handle answers as reading by path
 * does, that the handle goes on serving what it verified at opening, and that a blob it gave out
 * belongs to the caller. Most tests pack the fixture's entries into a scratch file and open it;
 * some then replace, alter or remove the file before reading again. A small archive survives that
 * unharmed, while one over 64 MiB depends on what its file still holds.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "in_scratch_dir.h"
#include "tessork.h"
#include "xq_archives.h"

namespace {

class ArchiveHandleTest : public InScratchDir {
  protected:
    // Two tests refer to "long" as entries_[3], so a new entry belongs after it.
    const std::vector<Entry> entries_{
        {"first", bytesOf("the first entry")},
        {"empty", {}},
        {"tail", bytesOf("abc")},
        {"long", Bytes(70000, 0xa5)},
    };
};

TEST_F(ArchiveHandleTest, EveryNameAnswersAsReadXQAnswersIt) {
    packArchive(entries_, "a.xq");
    const ArchiveHandle archive = openArchive("a.xq");
    ASSERT_NE(archive, nullptr);
    // The last four must miss: "First" differs by case, "firs" is a mere prefix, then come an
    // empty and an unused name.
    for (const char* name : {"first", "empty", "tail", "long", "First", "firs", "", "missing"}) {
        SCOPED_TRACE(name);
        const ReadResult expected = readEntry("a.xq", name);
        const ReadResult got = readEntry(archive.get(), name);
        EXPECT_EQ(got.result, expected.result);
        EXPECT_EQ(got.bytes, expected.bytes);
    }
}

TEST_F(ArchiveHandleTest, WhatIsNoValidArchiveGivesNoHandle) {
    packArchive(entries_, "a.xq");
    Bytes changed = *readFile("a.xq");
    // One flipped bit in the last stored byte is enough for the seal to no longer match.
    changed.back() ^= 1;
    writeFile("changed.xq", changed);
    // Six bytes are fewer than the 34 of the header, so there is no whole seal to compare.
    writeFile("short.xq", bytesOf("XQ0123"));
    std::filesystem::create_directory("folder.xq");
    for (const char* path : {"changed.xq", "short.xq", "folder.xq", "missing.xq"}) {
        EXPECT_EQ(openArchive(path), nullptr) << path;
    }
    EXPECT_EQ(OpenXQ(nullptr), nullptr);
}

TEST_F(ArchiveHandleTest, TheHandleKeepsWhatItVerifiedWhenTheFileChanges) {
    packArchive(entries_, "a.xq");
    const ArchiveHandle archive = openArchive("a.xq");
    ASSERT_NE(archive, nullptr);
    // The new entry has the old name and the same length of 15 bytes, so a read that went back to
    // the path could find it and betray itself by the capitals.
    packArchive({{"first", bytesOf("THE FIRST ENTRY")}}, "a.xq");
    EXPECT_EQ(readEntry(archive.get(), "first").bytes, bytesOf("the first entry"));
    std::filesystem::remove("a.xq");
    EXPECT_EQ(readEntry(archive.get(), "long").bytes, entries_[3].bytes);
}

TEST_F(ArchiveHandleTest, RewrittenInPlaceTheFileOfAKeptArchiveChangesNothing) {
    packArchive(entries_, "a.xq");
    const ArchiveHandle archive = openArchive("a.xq");
    ASSERT_NE(archive, nullptr);
    // This alters the very file that was opened, so a handle still reading through an open
    // descriptor would notice, which replacing or removing the path need not show.
    flipByteInPlace("a.xq", std::filesystem::file_size("a.xq") - 1);
    EXPECT_EQ(readEntry(archive.get(), "long").bytes, entries_[3].bytes);
}

// Over 64 MiB, the handle reads entries from the file again: one that the
// file no longer holds as verified is refused, the others still come out,
// and so does the refused one once the file holds it again.
TEST_F(ArchiveHandleTest, ALargeArchiveHandsOutOnlyWhatItsFileStillHoldsAsVerified) {
    // The large entry alone fills 64 MiB; header, count, records and the small entry push the
    // archive past the limit.
    const std::vector<Entry> entries{{"small", bytesOf("the small entry")},
                                     {"large", patternedBytes(std::size_t{64} << 20, 7)}};
    packArchive(entries, "large.xq");
    const ArchiveHandle archive = openArchive("large.xq");
    ASSERT_NE(archive, nullptr);
    // "large" is packed last, so the last byte of the file is its own and "small" stays intact.
    // Flipping the same byte a second time restores it.
    const std::uint64_t lastByte = std::filesystem::file_size("large.xq") - 1;
    flipByteInPlace("large.xq", lastByte);
    EXPECT_EQ(readEntry(archive.get(), "large").result, TESSORK_XQ_CHANGED);
    EXPECT_EQ(readEntry(archive.get(), "small").bytes, entries[0].bytes);
    flipByteInPlace("large.xq", lastByte);
    EXPECT_EQ(readEntry(archive.get(), "large").bytes, entries[1].bytes);
}

TEST_F(ArchiveHandleTest, AnEntryOutlivesItsHandle) {
    packArchive(entries_, "a.xq");
    ArchiveHandle archive = openArchive("a.xq");
    Blob blob{nullptr, 0};
    ASSERT_EQ(ReadXQEntry(archive.get(), "tail", &blob), TESSORK_XQ_FOUND);
    // The handle is closed before the blob is read: the entry's block is the caller's and is
    // released with FreeXQ, not with the handle.
    archive.reset();
    EXPECT_EQ(Bytes(blob.data, blob.data + blob.size), bytesOf("abc"));
    FreeXQ(&blob);
}

TEST_F(ArchiveHandleTest, NullArgumentsAreInvalidAndOutIsUntouchedUnlessFound) {
    packArchive(entries_, "a.xq");
    const ArchiveHandle archive = openArchive("a.xq");
    unsigned char sentinel = 0;
    Blob blob{&sentinel, 1234};
    EXPECT_EQ(ReadXQEntry(nullptr, "first", &blob), TESSORK_XQ_INVALID);
    EXPECT_EQ(ReadXQEntry(archive.get(), nullptr, &blob), TESSORK_XQ_INVALID);
    EXPECT_EQ(ReadXQEntry(archive.get(), "first", nullptr), TESSORK_XQ_INVALID);
    EXPECT_EQ(ReadXQEntry(archive.get(), "missing", &blob), TESSORK_XQ_NO_SUCH_ENTRY);
    EXPECT_EQ(blob.data, &sentinel);
    EXPECT_EQ(blob.size, 1234u);
    CloseXQ(nullptr);
}

TEST_F(ArchiveHandleTest, ReadXQPublishesTheArchivesDigestAndOpenXQLeavesTheTextAlone) {
    packArchive(entries_, "a.xq");
    writeFile("known", bytesOf("known"));
    // Copied into a string at once, because the digest text is shared storage that later calls
    // overwrite. Digesting "known" afterwards leaves a different text there, so that an OpenXQ
    // that published its digest would show.
    const std::string archiveDigest = MDFileH("a.xq", 34);
    const char* text = MDFile("known");
    const std::string knownDigest = text;
    EXPECT_NE(openArchive("a.xq"), nullptr);
    EXPECT_EQ(std::string(text), knownDigest);
    // A name that is not in the archive will do, since the digest is published whether or not the
    // entry is found.
    EXPECT_EQ(readEntry("a.xq", "missing").result, TESSORK_XQ_NO_SUCH_ENTRY);
    EXPECT_EQ(std::string(text), archiveDigest);
}

}  // namespace
