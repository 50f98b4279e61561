// Writes the hostile data.xq files that hostile_data_test.sh starts the game
// with, each made from the built data.xq: entries replaced by pictures and
// sounds that once crashed or froze the game, and archives that are not
// whole. Usage: hostile_data_archives BUILT_DATA_XQ FOLDER
// Writes FOLDER/NAME.xq for each shape and prints one line "NAME OUTCOME" per
// shape: OUTCOME is "game" when the game is to start anyway (with blank or
// scaled-down textures, or silent), "box" when it is to refuse its data.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "assetlib/tessork.h"
#include "bmp_builder.h"
#include "common/asset_manifest.h"
#include "picture_encoders.h"
#include "scratch_dir.h"
#include "wave_image.h"

namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string name;
    Bytes bytes;
};
using Entries = std::vector<Entry>;

// Every entry the game reads, in the order it reads them, as the built
// archive holds it.
Entries builtEntries(const fs::path& archivePath) {
    XQArchive* archive = OpenXQ(archivePath.c_str());
    if (archive == nullptr) {
        throw std::runtime_error("cannot open " + archivePath.string());
    }
    std::vector<std::string> names;
    names.reserve(assets::kPictureAssets.size() + assets::kSoundAssets.size());
    for (const assets::PictureAsset& picture : assets::kPictureAssets) {
        names.emplace_back(picture.name);
    }
    for (const assets::SoundAsset& sound : assets::kSoundAssets) {
        names.emplace_back(sound.name);
    }
    Entries entries;
    for (const std::string& name : names) {
        Blob blob{};
        if (ReadXQEntry(archive, name.c_str(), &blob) != TESSORK_XQ_FOUND) {
            CloseXQ(archive);
            throw std::runtime_error("the built archive lacks " + name);
        }
        entries.push_back({name, Bytes(blob.data, blob.data + blob.size)});
        FreeXQ(&blob);
    }
    CloseXQ(archive);
    return entries;
}

// Seals the entries into the archive at outPath. The packer reads each entry
// from a file of its name, so they are written to a scratch folder first.
void pack(const Entries& entries, const fs::path& outPath) {
    const ScratchDir staging;
    std::string names;
    for (const Entry& entry : entries) {
        writeFile(staging.path() / entry.name, entry.bytes);
        names += (names.empty() ? "" : "|") + entry.name;
    }
    const fs::path previous = fs::current_path();
    fs::current_path(staging.path());
    const int result =
        PackFilesXQ(outPath.c_str(), names.c_str(), static_cast<std::int32_t>(entries.size()));
    fs::current_path(previous);
    if (result != TESSORK_PACK_DONE) {
        throw std::runtime_error("cannot pack " + outPath.string());
    }
}

bool isPicture(const Entry& entry) {
    for (const assets::PictureAsset& picture : assets::kPictureAssets) {
        if (entry.name == picture.name) {
            return true;
        }
    }
    return false;
}

// The entries with the first picture replaced, or every picture.
enum class Pictures { first, every };
Entries withPictures(Entries entries, const Bytes& picture, Pictures which) {
    for (Entry& entry : entries) {
        if (isPicture(entry)) {
            entry.bytes = picture;
            if (which == Pictures::first) {
                break;
            }
        }
    }
    return entries;
}

Entries withSounds(Entries entries, const Bytes& sound) {
    for (Entry& entry : entries) {
        if (!isPicture(entry)) {
            entry.bytes = sound;
        }
    }
    return entries;
}

Entries withoutLast(Entries entries) {
    entries.pop_back();
    return entries;
}

Bytes progressiveJpeg(std::uint32_t side) {
    JpegRecipe recipe;
    recipe.progressive = true;
    return encodeJpeg(gradientPicture(side, side, 3), recipe);
}

// A small BMP whose header announces width x height pixels.
Bytes bmpAnnouncing(std::int32_t width, std::int32_t height) {
    Bytes bmp = makeBmp({});
    for (int i = 0; i < 4; ++i) {
        bmp[18 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(width) >> (8 * i));
        bmp[22 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(height) >> (8 * i));
    }
    return bmp;
}

Bytes filePrefix(const fs::path& path, std::size_t length) {
    Bytes bytes = readFile(path).value();
    bytes.resize(length);
    return bytes;
}

Bytes withTrailingBytes(const fs::path& path) {
    Bytes bytes = readFile(path).value();
    bytes.insert(bytes.end(), 16, 0x5a);
    return bytes;
}

void makeFifo(const fs::path& path) {
    if (mkfifo(path.c_str(), 0600) != 0) {
        throw std::runtime_error("cannot make the FIFO " + path.string());
    }
}

struct Shape {
    const char* name;
    const char* outcome;
    std::function<void(const fs::path& out)> write;
};

std::vector<Shape> shapes(const fs::path& built) {
    const Entries entries = builtEntries(built);
    const auto packed = [](Entries shaped) {
        return [shaped = std::move(shaped)](const fs::path& out) { pack(shaped, out); };
    };
    const auto written = [](Bytes bytes) {
        return [bytes = std::move(bytes)](const fs::path& out) { writeFile(out, bytes); };
    };
    const std::size_t builtSize = fs::file_size(built);
    return {
        {"built", "game", written(readFile(built).value())},
        {"gif-screen-18918", "game",
         packed(withPictures(entries, gifWithScreen(18918, 18918), Pictures::every))},
        {"jpeg-5000-empty-scans", "game",
         packed(
             withPictures(entries, withEmptyScans(progressiveJpeg(1024), 5000), Pictures::every))},
        {"jpeg-1001-odd-rows", "game",
         packed(withPictures(entries, encodeJpeg(gradientPicture(1001, 1001, 3), {}),
                             Pictures::first))},
        {"bmp-header-23000", "game",
         packed(withPictures(entries, bmpAnnouncing(23000, 23000), Pictures::every))},
        {"picture-not-decoding", "game",
         packed(withPictures(entries, bytesOf("no picture of any format"), Pictures::every))},
        {"wav-1-hz", "game", packed(withSounds(entries, waveImage({1, 1, 8}, 100000, 0x80)))},
        {"fifo", "box", makeFifo},
        {"truncated", "box", written(filePrefix(built, builtSize / 2))},
        {"trailing-bytes", "box", written(withTrailingBytes(built))},
        {"entry-missing", "box", packed(withoutLast(entries))},
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s BUILT_DATA_XQ FOLDER\n", argv[0]);
        return 2;
    }
    try {
        const fs::path folder = fs::absolute(argv[2]);
        fs::create_directories(folder);
        for (const Shape& shape : shapes(fs::absolute(argv[1]))) {
            shape.write(folder / (std::string(shape.name) + ".xq"));
            std::printf("%s %s\n", shape.name, shape.outcome);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
