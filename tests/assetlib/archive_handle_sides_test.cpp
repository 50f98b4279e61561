// The handle of OpenXQ on both sides of the length up to which it keeps an
// archive in memory, a limit lowered here so that a small archive falls on
// either side: every entry comes out as packed, and after the file changed,
// the archive kept in memory hands out what it verified, as ever, while the
// one read from its file hands out an entry only as long as the file holds it
// as verified, and else says that the archive changed.
#include "assetlib/archive/archive_handle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "in_scratch_dir.h"
#include "xq_archives.h"

namespace {

enum class Kept { InMemory, FromFile };

// An empty entry, a tail only, groups only, groups and a tail, one with two
// halves of several read-back pieces each, and a short last one.
const std::vector<Entry> kEntries{
    {"empty", {}},
    {"tail", bytesOf("abc")},
    {"groups", patternedBytes(64, 1)},
    {"mixed", patternedBytes(70001, 2)},
    {"long", patternedBytes(1200003, 3)},
    {"last", patternedBytes(9, 4)},
};

// Where the stored bytes of the named entry begin in the archive of kEntries.
std::uint64_t offsetOf(const std::string& name) {
    std::uint64_t offset = 35;
    for (const Entry& entry : kEntries) {
        offset += entry.name.size() + 5;
    }
    for (const Entry& entry : kEntries) {
        if (entry.name == name) {
            return offset;
        }
        offset += entry.bytes.size();
    }
    throw std::invalid_argument(name);
}

const Bytes& bytesOfEntry(const std::string& name) {
    for (const Entry& entry : kEntries) {
        if (entry.name == name) {
            return entry.bytes;
        }
    }
    throw std::invalid_argument(name);
}

class ArchiveHandleSides : public InScratchDir, public testing::WithParamInterface<Kept> {
  protected:
    ArchiveHandleSides() { packArchive(kEntries, "a.xq"); }

    // A handle of the archive at path, kept on this test's side of the limit.
    static ArchiveHandle open(const std::string& path) {
        const std::uint64_t length = std::filesystem::file_size(path);
        return ArchiveHandle(
            openArchiveHandle(path.c_str(), GetParam() == Kept::InMemory ? length : length - 1));
    }
};

TEST_P(ArchiveHandleSides, EveryEntryComesOutAsPackedAsOftenAsItIsRead) {
    const ArchiveHandle archive = open("a.xq");
    ASSERT_NE(archive, nullptr);
    for (int round = 0; round < 2; ++round) {
        for (const Entry& entry : kEntries) {
            SCOPED_TRACE(entry.name);
            const ReadResult read = readEntry(archive.get(), entry.name);
            EXPECT_EQ(read.result, TESSORK_XQ_FOUND);
            EXPECT_EQ(read.bytes, entry.bytes);
        }
    }
    EXPECT_EQ(readEntry(archive.get(), "lon").result, TESSORK_XQ_NO_SUCH_ENTRY);
}

TEST_P(ArchiveHandleSides, ADamagedArchiveGivesNoHandle) {
    for (const std::uint64_t offset : {std::uint64_t{2}, offsetOf("long") + 700000}) {
        SCOPED_TRACE(offset);
        flipByteInPlace("a.xq", offset);
        EXPECT_EQ(open("a.xq"), nullptr);
        flipByteInPlace("a.xq", offset);
        EXPECT_NE(open("a.xq"), nullptr);
    }
}

// A change made to the file after the handle was opened, the entry it
// touches, and whether a handle that reads from the file sees that entry
// changed.
struct Change {
    const char* what;
    std::function<void()> make;
    const char* entry;
    bool changesEntry;
};

const std::vector<Change>& changes() {
    static const std::vector<Change> all{
        {"a byte in the first half", [] { flipByteInPlace("a.xq", offsetOf("long") + 1000); },
         "long", true},
        {"a byte in the second half", [] { flipByteInPlace("a.xq", offsetOf("long") + 1200000); },
         "long", true},
        {"a tail byte", [] { flipByteInPlace("a.xq", offsetOf("mixed") + 70000); }, "mixed", true},
        {"a byte of another entry", [] { flipByteInPlace("a.xq", offsetOf("long") - 1); }, "long",
         false},
        {"the seal", [] { flipByteInPlace("a.xq", 2); }, "long", false},
        {"cut short", [] { std::filesystem::resize_file("a.xq", offsetOf("last") + 8); }, "last",
         true},
        {"grown", [] { std::filesystem::resize_file("a.xq", offsetOf("last") + 100); }, "last",
         false},
        {"removed", [] { std::filesystem::remove("a.xq"); }, "long", false},
    };
    return all;
}

TEST_P(ArchiveHandleSides, AfterTheFileChangesOnlyVerifiedBytesComeOut) {
    for (const Change& change : changes()) {
        SCOPED_TRACE(change.what);
        packArchive(kEntries, "a.xq");
        const ArchiveHandle archive = open("a.xq");
        ASSERT_NE(archive, nullptr);
        change.make();
        unsigned char sentinel = 0;
        Blob blob{&sentinel, 1234};
        const int result = ReadXQEntry(archive.get(), change.entry, &blob);
        if (GetParam() == Kept::FromFile && change.changesEntry) {
            EXPECT_EQ(result, TESSORK_XQ_CHANGED);
            EXPECT_EQ(blob.data, &sentinel);
            EXPECT_EQ(blob.size, 1234u);
        } else {
            ASSERT_EQ(result, TESSORK_XQ_FOUND);
            EXPECT_EQ(Bytes(blob.data, blob.data + blob.size), bytesOfEntry(change.entry));
            FreeXQ(&blob);
        }
        EXPECT_EQ(readEntry(archive.get(), "groups").bytes, bytesOfEntry("groups"));
    }
}

INSTANTIATE_TEST_SUITE_P(EachSide, ArchiveHandleSides,
                         testing::Values(Kept::InMemory, Kept::FromFile),
                         [](const testing::TestParamInfo<Kept>& tested) {
                             return tested.param == Kept::InMemory ? "InMemory" : "FromFile";
                         });

}  // namespace
