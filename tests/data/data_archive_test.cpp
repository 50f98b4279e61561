// The built data.xq, read as the game reads it: every entry through ReadXQ,
// every picture through JPEG24bitXQ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/asset_manifest.h"
#include "contact_sheet.h"
#include "tessork.h"
#include "wave_reader.h"

namespace assets {

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of
// PictureAsset. Moved to the unnamed namespace below it would not be called, and failures would
// show the parameter as raw bytes.
void PrintTo(const PictureAsset& picture, std::ostream* os) {
    *os << picture.name;
}

}  // namespace assets

namespace {

using assets::kPictureAssets;
using assets::kSoundAssets;

constexpr const char* kArchive = CALVEX_DATA_ARCHIVE;
constexpr const char* kContactSheet = CALVEX_CONTACT_SHEET;
constexpr std::size_t kArchiveHeaderSize = 34;  // magic and sealed digest
// Equal to 256 by 256, so a square picture of that side just passes.
constexpr int kMaxTexturePixels = 65536;

// One entry of the archive, released when it goes.
class ArchiveEntry {
  public:
    // blob_ is declared before result_ and so is zeroed before ReadXQ fills it. With the two
    // members swapped, the zeroing would run second and wipe out what was read.
    explicit ArchiveEntry(const char* name) : result_(ReadXQ(kArchive, name, &blob_)) {}
    ~ArchiveEntry() {
        if (found()) {
            FreeXQ(&blob_);
        }
    }
    // A copy would hold the same blob, and both destructors would hand it to FreeXQ.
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
    // A missing entry becomes a picture 0 by 0, which the tests catch by checking the size before
    // they touch a pixel.
    if (!entry.found()) {
        return {};
    }
    // Zeroed first, so that an image the decoder does not fill also reads as 0 by 0.
    Image24 image{};
    JPEG24bitXQ(&entry.blob(), &image);
    SheetPicture picture{image.width, image.height, {}};
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
    // The library's rows run bottom first, so the copy starts at the last one stored: for a height
    // of 128 that is row 127. Rows are taken as packed, 384 bytes for a width of 128.
    for (int row = image.height - 1; row >= 0; --row) {
        const unsigned char* bottomUp = image.pixels + rowBytes * static_cast<std::size_t>(row);
        picture.rgb.insert(picture.rgb.end(), bottomUp, bottomUp + rowBytes);
    }
    Free24BMP(&image);
    return picture;
}

bool isPowerOfTwo(int v) {
    // v & (v - 1) clears the lowest set bit: 128 & 127 is 0, while 96 & 95 leaves 64. Zero would
    // pass that test too, hence v > 0.
    return v > 0 && (v & (v - 1)) == 0;
}

// GoogleTest takes only letters, digits and underscores in a parameter's name, so "bk.jpg" becomes
// "bk_jpg". Names that differ only in punctuation would collide, and it wants them unique. The
// cast matters because isalnum is undefined for negative values.
std::string entryName(const char* name) {
    std::string id;
    for (const char* c = name; *c != 0; ++c) {
        id += std::isalnum(static_cast<unsigned char>(*c)) != 0 ? *c : '_';
    }
    return id;
}

class PictureInArchive : public testing::TestWithParam<assets::PictureAsset> {};

TEST_P(PictureInArchive, DecodesToATextureTheGameCanUpload) {
    const SheetPicture picture = decodedPicture(GetParam().name);
    ASSERT_GT(picture.width * picture.height, 0) << GetParam().name << " is missing or corrupt";
    EXPECT_TRUE(isPowerOfTwo(picture.width));
    EXPECT_TRUE(isPowerOfTwo(picture.height));
    // Shuts out the sides 1 and 2, which are powers of two as well.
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
    // Adds up the absolute differences of the three channels: (10, 20, 30) against (12, 18, 30)
    // gives 4.
    const auto step = [&](int x0, int y0, int x1, int y1) {
        int sum = 0;
        for (int c = 0; c < 3; ++c) {
            sum +=
                std::abs(picture.rgb[(static_cast<std::size_t>(y0) * picture.width + x0) * 3 + c] -
                         picture.rgb[(static_cast<std::size_t>(y1) * picture.width + x1) * 3 + c]);
        }
        return sum;
    };
    // Both positions come from the width but serve for rows too, so the picture must be square.
    // The test above holds both sides to the table's one figure.
    const int last = picture.width - 1;
    const int middle = picture.width / 2;
    double acrossWrap = 0;
    double acrossMiddle = 0;
    for (int i = 0; i < picture.width; ++i) {
        acrossWrap += step(last, i, 0, i) + step(i, last, i, 0);
        acrossMiddle += step(middle - 1, i, middle, i) + step(i, middle - 1, i, middle);
    }
    constexpr double kJpegNoise = 4 * 3;  // per pixel, over three channels
    // Each i adds two pixel pairs to either sum, so the allowance covers 2 * width pairs: 12 * 256
    // = 3072 for a width of 128. It lets a flat picture pass, whose middle step is 0.
    EXPECT_LE(acrossWrap, 1.5 * acrossMiddle + kJpegNoise * 2 * picture.width);
}

INSTANTIATE_TEST_SUITE_P(AssetTable, PictureInArchive, testing::ValuesIn(kPictureAssets),
                         [](const testing::TestParamInfo<assets::PictureAsset>& tested) {
                             return entryName(tested.param.name);
                         });

// The mean difference per channel of two pictures of one size over the
// pixels within `border` of an edge, or over the others.
struct PictureDifference {
    double nearTheEdges;
    double inTheMiddle;
};

// Both pictures must have the same size, since b is read at a's positions, and each side must
// exceed twice the border, or no middle pixels are left to divide by.
PictureDifference differenceOf(const SheetPicture& a, const SheetPicture& b, int border) {
    double edgeSum = 0;
    double middleSum = 0;
    int edgeCount = 0;
    int middleCount = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            // The distance to the closest of the four edges. With a border of 10 and a width of
            // 128, columns 0 to 9 and 118 to 127 count as near.
            const bool nearAnEdge = std::min({x, y, a.width - 1 - x, a.height - 1 - y}) < border;
            for (int c = 0; c < 3; ++c) {
                const std::size_t at = (static_cast<std::size_t>(y) * a.width + x) * 3 + c;
                const int difference = std::abs(a.rgb[at] - b.rgb[at]);
                (nearAnEdge ? edgeSum : middleSum) += difference;
                (nearAnEdge ? edgeCount : middleCount) += 1;
            }
        }
    }
    return {edgeSum / edgeCount, middleSum / middleCount};
}

// Each English entry is the Chinese picture of its art lettered anew: the
// same frame round other words.
TEST(DataArchive, HoldsEachEnglishPictureAsItsChineseOneWithOtherWords) {
    int english = 0;
    for (const assets::PictureAsset& asset : kPictureAssets) {
        // The language is optional, and an empty one compares unequal to English, so pictures
        // without words are skipped here too.
        if (asset.language != Language::English) {
            continue;
        }
        ++english;
        const char* chineseName =
            kPictureAssets[assets::pictureIndex(asset.art, asset.variant, Language::Chinese)].name;
        const SheetPicture picture = decodedPicture(asset.name);
        const SheetPicture chinese = decodedPicture(chineseName);
        ASSERT_GT(picture.width, 0) << asset.name << " is missing or corrupt";
        // A missing Chinese picture has width 0 and stops the test here. Equal sizes are also what
        // differenceOf relies on.
        ASSERT_EQ(picture.width, chinese.width) << asset.name;
        ASSERT_EQ(picture.height, chinese.height) << asset.name;
        const PictureDifference difference = differenceOf(picture, chinese, 10);
        EXPECT_LT(difference.nearTheEdges, 3) << asset.name << " beside " << chineseName;
        // An English entry that merely repeated the Chinese picture would differ by about 0 and
        // fail here, though it passes the edge check.
        EXPECT_GT(difference.inTheMiddle, 12) << asset.name << " beside " << chineseName;
    }
    // One for each lettered art. Without this count a table with no English entries would pass, as
    // the loop would compare nothing.
    EXPECT_EQ(english, 9);
}

class SoundInArchive : public testing::TestWithParam<assets::SoundAsset> {};

TEST_P(SoundInArchive, IsAShortSixteenBitPcmWave) {
    const ArchiveEntry entry(GetParam().name);
    ASSERT_TRUE(entry.found()) << "ReadXQ gave " << entry.result();
    const WaveContents wave = readWave(entry.blob().data, entry.blob().size);
    ASSERT_EQ(wave.problem, "");
    EXPECT_EQ(wave.format, 1);
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.bitsPerSample, 16);
    EXPECT_TRUE(wave.sampleRate == 22050 || wave.sampleRate == 44100) << wave.sampleRate;
    // One channel of two bytes per sample: 44100 samples a second make 88200 bytes.
    EXPECT_EQ(wave.byteRate, wave.sampleRate * 2);
    EXPECT_GT(wave.seconds(), 0.05);
    EXPECT_LT(wave.seconds(), 0.4);
    int loud = 0;
    for (std::int16_t sample : wave.samples) {
        // Counts samples beyond about a quarter of full scale. More than 100 of them are needed,
        // some 4.5 ms at 22050 Hz. The sample is widened to int first, so -32768 has an absolute
        // value.
        loud += std::abs(sample) > 8000;
    }
    EXPECT_GT(loud, 100) << "hardly audible";
}

INSTANTIATE_TEST_SUITE_P(AssetTable, SoundInArchive, testing::ValuesIn(kSoundAssets),
                         [](const testing::TestParamInfo<assets::SoundAsset>& tested) {
                             return entryName(tested.param.name);
                         });

TEST(DataArchive, HoldsExactlyTheEntriesOfTheAssetTable) {
    // Read past the library, to see the stored count itself. An archive that cannot be opened
    // gives no bytes and stops at the size check.
    std::ifstream file(kArchive, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    ASSERT_GT(bytes.size(), kArchiveHeaderSize);
    // The entry count is the single byte right after the header. The cast keeps a count above 127
    // from turning negative.
    EXPECT_EQ(static_cast<unsigned char>(bytes[kArchiveHeaderSize]),
              kPictureAssets.size() + kSoundAssets.size());
    // Names are matched by case: "BK.JPG" must not find "bk.jpg".
    std::string upperCase = kPictureAssets[0].name;
    std::transform(upperCase.begin(), upperCase.end(), upperCase.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    EXPECT_EQ(ArchiveEntry(upperCase.c_str()).result(), TESSORK_XQ_NO_SUCH_ENTRY);
    EXPECT_EQ(ArchiveEntry("missing.jpg").result(), TESSORK_XQ_NO_SUCH_ENTRY);
}

// Every picture of the asset table in its order, row by row.
TEST(DataArchive, SavesAContactSheetOfEveryPicture) {
    constexpr int kGap = 8;
    // 8 + 9 * 136 = 1232, which holds nine pictures 128 wide in a row with a gap on either side of
    // each.
    constexpr int kSheetWidth = kGap + 9 * (128 + kGap);
    struct PlacedPicture {
        SheetPicture picture;
        int left;
        int top;
    };
    // Positions are gathered before anything is pasted, because the sheet's height is known only
    // once the last row is laid out.
    std::vector<PlacedPicture> placed;
    int left = kGap;
    int top = kGap;
    int rowHeight = 0;
    for (const assets::PictureAsset& asset : kPictureAssets) {
        SheetPicture picture = decodedPicture(asset.name);
        ASSERT_GT(picture.width, 0) << asset.name;
        // The ninth picture of 128 starts at 1096 and ends with its gap at exactly 1232, so it
        // still fits; the tenth opens a new row below the tallest picture of this one.
        if (left + picture.width + kGap > kSheetWidth) {
            left = kGap;
            top += rowHeight + kGap;
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, picture.height);
        // Kept aside because the picture is moved away on the next line.
        const int width = picture.width;
        placed.push_back({std::move(picture), left, top});
        left += width + kGap;
    }
    // The loop adds a row's height to top only when another row begins, so the last row is added
    // here.
    ContactSheet sheet(kSheetWidth, top + rowHeight + kGap);
    for (const PlacedPicture& picture : placed) {
        sheet.paste(picture.picture, picture.left, picture.top);
    }
    ASSERT_TRUE(sheet.save(kContactSheet)) << kContactSheet;
    EXPECT_GT(std::filesystem::file_size(kContactSheet), 1000u);
    std::printf("contact sheet: %s\n", kContactSheet);
}

}  // namespace
