// Writes the starting corpora of the archive and BMP fuzzers into the folder
// given as the only argument: ARG/archive (bundles) and ARG/bmp (BMP data).
// The seeds are made at build time; what fuzzing found is kept in
// fuzz/regressions/ instead, as the bytes that failed.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bmp_builder.h"
#include "bundle_builder.h"
#include "seed_folder.h"

namespace {

std::vector<CorpusFile> archiveInputs() {
    const std::string name32(32, 'n');
    return {
        {"empty", {}},
        {"no-entries", {0}},
        {"one-entry", concat({{1}, directoryRecord("a", 11), Bytes(11, 0x61)})},
        {"three-entries", concat({{3},
                                  directoryRecord("a", 8),
                                  directoryRecord("sound.wav", 3),
                                  directoryRecord("a", 0),
                                  Bytes(11, 0x37)})},
        {"longest-name", concat({{1}, directoryRecord(name32, 2), {1, 2}})},
        {"name-too-long", concat({{1}, directoryRecord(name32 + "x", 0)})},
        {"count-past-records", concat({{4}, directoryRecord("a", 0)})},
        {"size-past-end", concat({{1}, directoryRecord("a", 0xfffffff0u), {9, 9}})},
    };
}

Bytes firstBytes(Bytes bytes, std::size_t length) {
    bytes.resize(length);
    return bytes;
}

// The BMP with the 32-bit header field at offset set to value.
Bytes withField(Bytes bmp, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bmp[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    return bmp;
}

constexpr std::size_t kPixelOffsetField = 10;
constexpr std::size_t kInfoHeaderLengthField = 14;

std::vector<CorpusFile> bmpInputs() {
    const Bytes small = makeBmp({});
    return {
        {"4x2", makeBmp({})},
        {"3x3-padded", makeBmp({.width = 3, .height = 3})},
        {"top-down", makeBmp({.width = 5, .height = -2})},
        {"empty-picture", makeBmp({.width = 0, .height = 0})},
        {"offset-138", makeBmp({.width = 2, .height = 2, .pixelOffset = 138})},
        {"32-bit", makeBmp({.bitsPerPixel = 32})},
        {"compressed", makeBmp({.compression = 1})},
        {"header-only", firstBytes(makeBmp({}), 54)},
        // Pixel offsets that point into the headers.
        {"offset-in-file-header", withField(small, kPixelOffsetField, 2)},
        {"offset-in-info-header", withField(small, kPixelOffsetField, 53)},
        {"offset-in-v5-header", withField(small, kInfoHeaderLengthField, 124)},
        // Rows whose length is no multiple of 4 bytes.
        {"odd-width-1001", makeBmp({.width = 1001, .height = 2})},
    };
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<std::filesystem::path> folder = seedFolderArgument(argc, argv);
    if (!folder) {
        return 2;
    }
    const std::filesystem::path& root = *folder;
    return writeCorpus(root / "archive", archiveInputs()) && writeCorpus(root / "bmp", bmpInputs())
               ? 0
               : 1;
}
