// Files with holes read through SparseFileReader give the bytes that reading
// them gives, whatever the pieces the reader is asked for.
#include "assetlib/files/sparse_file_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "in_scratch_dir.h"

namespace {

constexpr std::uint64_t kMebibyte = std::uint64_t{1} << 20;

// A file of holes, length bytes long, with data written at some places.
struct Layout {
    const char* what;
    std::uint64_t length;
    std::vector<std::uint64_t> dataAt;  // 5000 patterned bytes at each
};

const std::vector<Layout> kLayouts{
    {"no hole", 5000, {0}},
    {"a hole after data", 3 * kMebibyte, {0}},
    {"a hole before data", 3 * kMebibyte, {3 * kMebibyte - 5000}},
    {"data between holes", 4 * kMebibyte, {2 * kMebibyte + 123}},
    {"holes between data", 5 * kMebibyte, {0, 2 * kMebibyte, 5 * kMebibyte - 5000}},
    {"holes only", 2 * kMebibyte, {}},
};

void writeLayout(const Layout& layout) {
    writeFile("file", {});
    std::filesystem::resize_file("file", layout.length);
    std::fstream file("file", std::ios::in | std::ios::out | std::ios::binary);
    for (const std::uint64_t offset : layout.dataAt) {
        const Bytes data = patternedBytes(5000, static_cast<std::uint8_t>(offset));
        file.seekp(static_cast<std::streamoff>(offset));
        file.write(reinterpret_cast<const char*>(data.data()),
                   static_cast<std::streamsize>(data.size()));
    }
    ASSERT_TRUE(file.flush());
}

// The file from offset on, read in pieces of pieceLength bytes through a
// SparseFileReader, into buffers that hold other bytes before.
Bytes readSparse(std::uint64_t offset, std::size_t pieceLength) {
    ReadOnlyFile file("file");
    SparseFileReader reader(file, offset);
    Bytes all;
    for (;;) {
        Bytes piece(pieceLength, 0xa5);
        const std::optional<std::size_t> got = reader.read(piece);
        EXPECT_TRUE(got);
        all.insert(all.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(*got));
        if (!got || *got < pieceLength) {
            return all;
        }
    }
}

class SparseFileReading : public InScratchDir {};

TEST_F(SparseFileReading, GivesWhatReadingTheFileGives) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.what);
        writeLayout(layout);
        const Bytes expected = *readFile("file");
        for (const std::size_t piece : {std::size_t{4096}, std::size_t{65536 + 7}, 3 * kMebibyte}) {
            SCOPED_TRACE(piece);
            EXPECT_EQ(readSparse(0, piece), expected);
        }
        EXPECT_EQ(readSparse(1000, 65536),
                  Bytes(expected.begin() + std::min<std::ptrdiff_t>(1000, expected.size()),
                        expected.end()));
    }
}

}  // namespace
