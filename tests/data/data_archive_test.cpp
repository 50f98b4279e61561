// The built data.xq, read as the game reads it: every entry through ReadXQ,
// every picture through JPEG24bitXQ.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "archive_entries.h"
#include "contact_sheet.h"
#include "tessork.h"
#include "wave_reader.h"

namespace {

constexpr const char* kArchive = CALVEX_DATA_ARCHIVE;
constexpr const char* kContactSheet = CALVEX_CONTACT_SHEET;
constexpr std::size_t kArchiveHeaderSize = 34;  // magic and sealed digest
constexpr int kMaxTexturePixels = 65536;

// One entry of the archive, released when it goes.
class ArchiveEntry {
  public:
    explicit ArchiveEntry(const char* name) : result_(ReadXQ(kArchive, name, &blob_)) {}
    ~ArchiveEntry() {
        if (found()) {
            FreeXQ(&blob_);
        }
    }
    ArchiveEntry(const ArchiveEntry&) = delete;
    ArchiveEntry& operator=(const ArchiveEntry&) = delete;

    int result() const { return result_; }
    bool found() const { return result_ == TESSORK_XQ_FOUND; }
    const Blob& blob() const { return blob_; }

  private:
    Blob blob_{};
    int result_;
};

// A picture entry decoded by the library, rows turned top first.
SheetPicture decodedPicture(const char* name) {
    const ArchiveEntry entry(name);
    if (!entry.found()) {
        return {};
    }
    Image24 image{};
    JPEG24bitXQ(&entry.blob(), &image);
    SheetPicture picture{image.width, image.height, {}};
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
    for (int row = image.height - 1; row >= 0; --row) {
        const unsigned char* bottomUp = image.pixels + rowBytes * static_cast<std::size_t>(row);
        picture.rgb.insert(picture.rgb.end(), bottomUp, bottomUp + rowBytes);
    }
    Free24BMP(&image);
    return picture;
}

bool isPowerOfTwo(int v) {
    return v > 0 && (v & (v - 1)) == 0;
}

std::string entryName(const char* name) {
    std::string id;
    for (const char* c = name; *c != 0; ++c) {
        id += std::isalnum(static_cast<unsigned char>(*c)) != 0 ? *c : '_';
    }
    return id;
}

class PictureInArchive : public testing::TestWithParam<PictureEntry> {};

TEST_P(PictureInArchive, DecodesToATextureTheGameCanUpload) {
    const SheetPicture picture = decodedPicture(GetParam().name);
    ASSERT_GT(picture.width * picture.height, 0) << GetParam().name << " is missing or corrupt";
    EXPECT_TRUE(isPowerOfTwo(picture.width));
    EXPECT_TRUE(isPowerOfTwo(picture.height));
    EXPECT_EQ(picture.width % 4, 0);
    EXPECT_LE(picture.width * picture.height, kMaxTexturePixels);
    EXPECT_EQ(picture.width, GetParam().side);
    EXPECT_EQ(picture.height, GetParam().side);
}

// The game's textures repeat and are filtered linearly, so at each edge of
// a cube face or tile the renderer blends in a little of the opposite edge.
// Stepping from one edge onto the opposite one must then be no bigger a
// step than crossing the middle of the picture, give or take JPEG's noise.
// (A wall cell's edges fall on the joints that its middle has too.)
TEST_P(PictureInArchive, WrapsAroundItsEdgesWithoutASeam) {
    const SheetPicture picture = decodedPicture(GetParam().name);
    ASSERT_GT(picture.width * picture.height, 0);
    const auto step = [&](int x0, int y0, int x1, int y1) {
        int sum = 0;
        for (int c = 0; c < 3; ++c) {
            sum +=
                std::abs(picture.rgb[(static_cast<std::size_t>(y0) * picture.width + x0) * 3 + c] -
                         picture.rgb[(static_cast<std::size_t>(y1) * picture.width + x1) * 3 + c]);
        }
        return sum;
    };
    const int last = picture.width - 1;
    const int middle = picture.width / 2;
    double acrossWrap = 0;
    double acrossMiddle = 0;
    for (int i = 0; i < picture.width; ++i) {
        acrossWrap += step(last, i, 0, i) + step(i, last, i, 0);
        acrossMiddle += step(middle - 1, i, middle, i) + step(i, middle - 1, i, middle);
    }
    constexpr double kJpegNoise = 4 * 3;  // per pixel, over three channels
    EXPECT_LE(acrossWrap, 1.5 * acrossMiddle + kJpegNoise * 2 * picture.width);
}

INSTANTIATE_TEST_SUITE_P(ThirtyPictures, PictureInArchive, testing::ValuesIn(kPictureEntries),
                         [](const testing::TestParamInfo<PictureEntry>& info) {
                             return entryName(info.param.name);
                         });

class SoundInArchive : public testing::TestWithParam<const char*> {};

TEST_P(SoundInArchive, IsAShortSixteenBitPcmWave) {
    const ArchiveEntry entry(GetParam());
    ASSERT_TRUE(entry.found()) << "ReadXQ gave " << entry.result();
    const WaveContents wave = readWave(entry.blob().data, entry.blob().size);
    ASSERT_EQ(wave.problem, "");
    EXPECT_EQ(wave.format, 1);
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.bitsPerSample, 16);
    EXPECT_TRUE(wave.sampleRate == 22050 || wave.sampleRate == 44100) << wave.sampleRate;
    EXPECT_EQ(wave.byteRate, wave.sampleRate * 2);
    EXPECT_GT(wave.seconds(), 0.05);
    EXPECT_LT(wave.seconds(), 0.4);
    int loud = 0;
    for (std::int16_t sample : wave.samples) {
        loud += std::abs(sample) > 8000;
    }
    EXPECT_GT(loud, 100) << "hardly audible";
}

INSTANTIATE_TEST_SUITE_P(ThreeSounds, SoundInArchive, testing::ValuesIn(kSoundEntries),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return entryName(info.param);
                         });

TEST(DataArchive, HoldsExactlyTheThirtyThreeEntries) {
    std::ifstream file(kArchive, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    ASSERT_GT(bytes.size(), kArchiveHeaderSize);
    EXPECT_EQ(static_cast<unsigned char>(bytes[kArchiveHeaderSize]),
              kPictureEntries.size() + kSoundEntries.size());
    EXPECT_EQ(ArchiveEntry("BK.JPG").result(), TESSORK_XQ_NO_SUCH_ENTRY);
    EXPECT_EQ(ArchiveEntry("zp7.jpg").result(), TESSORK_XQ_NO_SUCH_ENTRY);
}

// The pictures as the game puts them together: wall and tiles, labels and
// lamps, the four menu items, and the panel.
TEST(DataArchive, SavesAContactSheetOfEveryPicture) {
    std::map<std::string, SheetPicture> pictures;
    for (const PictureEntry& entry : kPictureEntries) {
        pictures[entry.name] = decodedPicture(entry.name);
        ASSERT_GT(pictures[entry.name].width, 0) << entry.name;
    }
    constexpr int kGap = 8;
    constexpr int kCell = 128 + kGap;
    ContactSheet sheet(kGap + 9 * kCell, kGap + 3 * kCell + 2 * 256 + kGap);
    const auto place = [&](const char* name, int column, int top) {
        sheet.paste(pictures[name], kGap + column * kCell, top);
    };
    const char* tileRow[] = {"bk.jpg", "t1.jpg", "t2.jpg", "t3.jpg",
                             "t4.jpg", "t5.jpg", "t6.jpg", "t7.jpg"};
    const char* lampRow[] = {"l1.jpg", "l2.jpg", "l3.jpg", "l4.jpg", "l5.jpg", "l6.jpg", "l7.jpg"};
    for (int i = 0; i < 8; ++i) {
        place(tileRow[i], i, kGap);
    }
    // The label cubes sit side by side like the two characters of 等级.
    sheet.paste(pictures["d.jpg"], kGap, kGap + kCell);
    sheet.paste(pictures["j.jpg"], kGap + 128, kGap + kCell);
    for (int i = 0; i < 7; ++i) {
        place(lampRow[i], i + 2, kGap + kCell);
    }
    const char* menu[][2] = {
        {"s1.jpg", "s2.jpg"}, {"ss1.jpg", "s2.jpg"}, {"a1.jpg", "a2.jpg"}, {"o1.jpg", "o2.jpg"}};
    for (int item = 0; item < 4; ++item) {
        sheet.paste(pictures[menu[item][0]], kGap + item * 2 * kCell, kGap + 2 * kCell);
        sheet.paste(pictures[menu[item][1]], kGap + item * 2 * kCell + 128, kGap + 2 * kCell);
    }
    for (int i = 0; i < 6; ++i) {
        const std::string name = "zp" + std::to_string(i + 1) + ".jpg";
        sheet.paste(pictures[name], kGap + (i % 3) * 256, kGap + 3 * kCell + (i / 3) * 256);
    }
    ASSERT_TRUE(sheet.save(kContactSheet)) << kContactSheet;
    EXPECT_GT(std::filesystem::file_size(kContactSheet), 1000u);
    std::printf("contact sheet: %s\n", kContactSheet);
}

}  // namespace
