// Files with holes read through SparseFileReader give the bytes that reading
// them gives, whatever the pieces the reader is asked for, and the holes are
// filled with zeros without being read.
#include "assetlib/files/sparse_file_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>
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

// A run of a file that reads as zeros: [begin, end).
struct Hole {
    std::uint64_t begin;
    std::uint64_t end;
};

// A file of the given length, patterned data but for the holes, that tells
// its holes as a file system that has them would and counts the bytes read
// of it: a hole read instead of filled is seen whatever the file system the
// tests run on, and although it reads as zeros just the same.
class CountingFile {
  public:
    CountingFile(std::uint64_t length, std::vector<Hole> holes)
        : bytes_(patternedBytes(length, 7)), holes_(std::move(holes)) {
        for (const Hole& hole : holes_) {
            std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(hole.begin),
                      bytes_.begin() + static_cast<std::ptrdiff_t>(hole.end), std::uint8_t{0});
        }
    }

    // As on Linux: at the end and past it, data that reads as nothing.
    ReadOnlyFile::Run runAt(std::uint64_t offset) const {
        if (offset >= bytes_.size()) {
            return {UINT64_MAX, false};
        }
        std::uint64_t dataEnd = bytes_.size();
        for (const Hole& hole : holes_) {
            if (offset >= hole.begin && offset < hole.end) {
                return {hole.end, true};
            }
            if (hole.begin > offset) {
                dataEnd = std::min(dataEnd, hole.begin);
            }
        }
        return {dataEnd, false};
    }

    std::optional<std::size_t> readAt(std::uint64_t offset, std::span<std::uint8_t> buffer) {
        const std::size_t length = offset >= bytes_.size()
                                       ? 0
                                       : static_cast<std::size_t>(std::min<std::uint64_t>(
                                             buffer.size(), bytes_.size() - offset));
        std::memcpy(buffer.data(), bytes_.data() + offset, length);
        bytesRead_ += length;
        return length;
    }

    const Bytes& bytes() const { return bytes_; }
    std::uint64_t bytesRead() const { return bytesRead_; }

  private:
    Bytes bytes_;
    std::vector<Hole> holes_;
    std::uint64_t bytesRead_ = 0;
};

struct HoleLayout {
    const char* what;
    std::uint64_t length;
    std::vector<Hole> holes;
};

TEST(SparseFileHoles, AreFilledWithZerosAndNeverRead) {
    const HoleLayout kHoleLayouts[] = {
        {"no hole", 70000, {}},
        {"a hole in the middle", 3 * kMebibyte, {{kMebibyte, 2 * kMebibyte}}},
        {"a hole at the start", 2 * kMebibyte, {{0, kMebibyte + 5}}},
        {"a hole to the end", 2 * kMebibyte, {{kMebibyte - 3, 2 * kMebibyte}}},
        {"two holes", 4 * kMebibyte, {{4096, kMebibyte}, {2 * kMebibyte, 3 * kMebibyte + 1}}},
        {"holes only", kMebibyte, {{0, kMebibyte}}},
    };
    for (const HoleLayout& layout : kHoleLayouts) {
        SCOPED_TRACE(layout.what);
        std::uint64_t holeBytes = 0;
        for (const Hole& hole : layout.holes) {
            holeBytes += hole.end - hole.begin;
        }
        for (const std::size_t pieceLength : {std::size_t{4096}, std::size_t{65536 + 7}}) {
            SCOPED_TRACE(pieceLength);
            CountingFile file(layout.length, layout.holes);
            BasicSparseFileReader<CountingFile> reader(file, 0);
            Bytes all;
            for (std::optional<std::size_t> got = pieceLength; got == pieceLength;) {
                Bytes piece(pieceLength, 0xa5);
                got = reader.read(piece);
                ASSERT_TRUE(got);
                all.insert(all.end(), piece.begin(),
                           piece.begin() + static_cast<std::ptrdiff_t>(*got));
            }
            EXPECT_EQ(all, file.bytes());
            EXPECT_EQ(file.bytesRead(), layout.length - holeBytes);
        }
    }
}

}  // namespace
