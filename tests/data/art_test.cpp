// Properties of the pictures as drawn, before any encoding: sizes, colours
// that tell the pieces apart, bevels that part neighbouring cubes, seams
// that join, lettering and digits where they belong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "asset_art.h"
#include "label_art.h"
#include "lamp_art.h"
#include "menu_art.h"
#include "panel_art.h"
#include "piece_tile_art.h"
#include "wall_art.h"

namespace {

// The face is built on the first call and then shared by all tests that draw lettering.
const FontFace& gameFont() {
    static const FontFace font(kGameFontFamily);
    return font;
}

// Averages the rectangle channel by channel. Width and height must be above zero, since their
// product is the divisor, and the rectangle must lie within the picture.
Colour meanColour(const Picture& p, int left, int top, int width, int height) {
    Colour sum;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            sum = sum + p.at(x, y);
        }
    }
    return sum * (1.0 / (width * height));
}

// Straight-line distance in RGB. With channels from 0 to 1, black and white are about 1.73 apart,
// which gives the scale for the limits in the tests below.
double distance(Colour a, Colour b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                     (a.b - b.b) * (a.b - b.b));
}

// The weights add up to 1, so a grey keeps its own level as its brightness.
double brightness(Colour c) {
    return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
}

double stepBetween(const Picture& p, int x0, int y0, int x1, int y1) {
    return distance(p.at(x0, y0), p.at(x1, y1));
}

// Hue runs from 0 up to 360; for channels from 0 to 1, saturation and value stay within 0 to 1 as
// well.
struct Hsv {
    double hueDegrees;
    double saturation;
    double value;
};

Hsv toHsv(Colour c) {
    const double high = std::max({c.r, c.g, c.b});
    const double low = std::min({c.r, c.g, c.b});
    const double range = high - low;
    // Greys leave here with hue and saturation 0. Black is among them, so neither division below
    // can have a zero divisor.
    if (range <= 0) {
        return {0, 0, high};
    }
    double hue = 0;
    if (high == c.r) {
        hue = 60 * (c.g - c.b) / range;
    } else if (high == c.g) {
        hue = 60 * (2 + (c.b - c.r) / range);
    } else {
        hue = 60 * (4 + (c.r - c.g) / range);
    }
    // The hue is negative only when red is strongest and blue exceeds green: (1, 0, 0.5) gives
    // -30, which becomes 330.
    return {hue < 0 ? hue + 360 : hue, range / high, high};
}

// Gold, pale or deep: an orange-yellow hue, some saturation, some light.
bool isGold(Colour c) {
    const Hsv hsv = toHsv(c);
    // All bounds are exclusive. The saturation limit keeps out white highlights and greys, the
    // value limit dark browns of the same hue.
    return hsv.hueDegrees > 22 && hsv.hueDegrees < 62 && hsv.saturation > 0.25 && hsv.value > 0.4;
}

int goldPixels(const Picture& p, int left, int top, int width, int height) {
    int count = 0;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            count += isGold(p.at(x, y));
        }
    }
    return count;
}

// All tiles are drawn on the first call and kept, so the references handed out stay valid for
// later calls. Types count from 0; at() throws for a type outside the range.
const Picture& pieceTile(int type) {
    static const std::map<int, Picture> tiles = [] {
        std::map<int, Picture> all;
        for (int t = 0; t < kPieceTypeCount; ++t) {
            all[t] = pieceTilePicture(t);
        }
        return all;
    }();
    return tiles.at(type);
}

// Works as pieceTile does, but levels count from 1 to kLevelCount.
const Picture& lamp(int level) {
    static const std::map<int, Picture> lamps = [] {
        std::map<int, Picture> all;
        for (int n = 1; n <= kLevelCount; ++n) {
            all[n] = levelLampPicture(gameFont(), n);
        }
        return all;
    }();
    return lamps.at(level);
}

// Every picture of the asset table as the generator draws it for its entry.
const std::vector<Picture>& assetPictures() {
    static const std::vector<Picture> pictures = [] {
        AssetArt art(gameFont());
        std::vector<Picture> all;
        all.reserve(assets::kPictureAssets.size());
        for (const assets::PictureAsset& asset : assets::kPictureAssets) {
            all.push_back(art.draw(asset));
        }
        return all;
    }();
    return pictures;
}

TEST(AssetPictures, AreSquaresOfTheirTableSide) {
    for (std::size_t index = 0; index < assets::kPictureCount; ++index) {
        const Picture& picture = assetPictures()[index];
        const int side = assets::kPictureAssets[index].side;
        EXPECT_EQ(picture.width, side) << assets::kPictureAssets[index].name;
        EXPECT_EQ(picture.height, side) << assets::kPictureAssets[index].name;
        EXPECT_EQ(picture.rgb.size(), static_cast<std::size_t>(side * side * 3));
    }
}

// Each entry has a drawing of its own: no two entries come out alike.
TEST(AssetPictures, DifferFromEntryToEntry) {
    for (std::size_t a = 0; a < assets::kPictureCount; ++a) {
        // Starting at a + 1 compares each pair once and never a picture with itself.
        for (std::size_t b = a + 1; b < assets::kPictureCount; ++b) {
            EXPECT_NE(assetPictures()[a].rgb, assetPictures()[b].rgb)
                << assets::kPictureAssets[a].name << " and " << assets::kPictureAssets[b].name;
        }
    }
}

TEST(PieceTiles, HaveSevenClearlyDifferentColours) {
    for (int a = 0; a < kPieceTypeCount; ++a) {
        for (int b = a + 1; b < kPieceTypeCount; ++b) {
            // The patch covers pixels 40 to 87 both ways, the middle of a 128-pixel tile, so the
            // bevel and rim do not weigh on the mean.
            const Colour faceA = meanColour(pieceTile(a), 40, 40, 48, 48);
            const Colour faceB = meanColour(pieceTile(b), 40, 40, 48, 48);
            EXPECT_GT(distance(faceA, faceB), 0.25) << "types " << a << " and " << b;
        }
    }
}

TEST(PieceTiles, FaceShowsThePieceColour) {
    for (int type = 0; type < kPieceTypeCount; ++type) {
        // The limit is below half the 0.25 that must separate two faces, so a face within it
        // cannot be as close to the colour of another piece as to its own.
        EXPECT_LT(distance(meanColour(pieceTile(type), 40, 40, 48, 48), pieceColour(type)), 0.12)
            << "type " << type;
    }
}

TEST(PieceTiles, AreBevelledLitFromTheTopLeftWithADarkRim) {
    for (int type = 0; type < kPieceTypeCount; ++type) {
        const Picture& tile = pieceTile(type);
        const double face = brightness(meanColour(tile, 40, 40, 48, 48));
        // The strips lie within the bevel, on rows or columns 6 to 11 and rows 116 to 121, and run
        // from 30 to 97 to stay clear of the corners, where two bevels meet. The rim is read from
        // the two outermost rows.
        const double top = brightness(meanColour(tile, 30, 6, 68, 6));
        const double left = brightness(meanColour(tile, 6, 30, 6, 68));
        const double bottom = brightness(meanColour(tile, 30, 116, 68, 6));
        const double rim = brightness(meanColour(tile, 30, 0, 68, 2));
        EXPECT_GT(top, face) << "type " << type;
        EXPECT_GT(left, bottom) << "type " << type;
        EXPECT_LT(bottom, face) << "type " << type;
        EXPECT_LT(rim, 0.5 * top) << "type " << type;
    }
}

// Where one wall cell meets the next, the masonry goes on as it does across
// the middle of the picture: the two courses are half a stone apart, so the
// picture's edges fall where its middle has the same joints and stones.
TEST(Wall, RepeatsWithoutASeam) {
    const Picture wall = wallPicture();
    constexpr int kLast = kWallSize - 1;
    constexpr int kMiddle = kWallSize / 2;
    double acrossEdges = 0;
    double acrossMiddle = 0;
    for (int i = 0; i < kWallSize; ++i) {
        // Each round adds one step over the left and right edges and one over the top and bottom
        // edges; the middle sum takes the matching steps, so both sums have the same number of
        // terms.
        acrossEdges += stepBetween(wall, kLast, i, 0, i) + stepBetween(wall, i, kLast, i, 0);
        acrossMiddle += stepBetween(wall, kMiddle - 1, i, kMiddle, i) +
                        stepBetween(wall, i, kMiddle - 1, i, kMiddle);
    }
    EXPECT_LT(acrossEdges, 1.5 * acrossMiddle);
    // The lower bound matters too: edges much smoother than the middle would mean that the joint
    // expected there is not drawn.
    EXPECT_GT(acrossEdges, acrossMiddle / 1.5);
}

TEST(Wall, HasDarkMortarBetweenLighterStones) {
    const Picture wall = wallPicture();
    const double stone = brightness(meanColour(wall, 20, 20, 88, 24));
    const double joint = brightness(meanColour(wall, 0, 20, 2, 24));  // the upper course's joint
    const double bed = brightness(meanColour(wall, 20, 63, 88, 2));   // between the courses
    EXPECT_GT(stone, joint + 0.15);
    EXPECT_GT(stone, bed + 0.15);
}

// A type of its own lets PrintTo below show the parameter as a code point, such as U+7b49 for 等,
// when a case fails.
struct LabelCase {
    char32_t character;
};

void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << "U+" << std::hex << static_cast<std::uint32_t>(c.character);
}

class LabelCube : public testing::TestWithParam<LabelCase> {};

TEST_P(LabelCube, ShowsAGoldCharacterInAGoldFrame) {
    const Picture label = labelPicture(gameFont(), GetParam().character);
    // At least a tenth of the middle must be gold, more than 640 of 6400 pixels, since strokes
    // leave much of the field bare. The frame strip below must be more than half gold, over 264 of
    // 528.
    EXPECT_GT(goldPixels(label, 24, 24, 80, 80), 80 * 80 / 10);
    EXPECT_GT(goldPixels(label, 20, 4, 88, 6), 88 * 6 / 2);
    EXPECT_FALSE(isGold(label.at(20, 20)));  // lacquer between frame and character
}

INSTANTIATE_TEST_SUITE_P(LevelWord, LabelCube, testing::Values(LabelCase{U'等'}, LabelCase{U'级'}),
                         [](const testing::TestParamInfo<LabelCase>& tested) {
                             return tested.param.character == U'等' ? "Deng" : "Ji";
                         });

TEST(LabelCubes, CarryDifferentCharacters) {
    const Picture left = labelPicture(gameFont(), U'等');
    const Picture right = labelPicture(gameFont(), U'级');
    int differing = 0;
    for (int y = 0; y < kLabelSize; ++y) {
        for (int x = 0; x < kLabelSize; ++x) {
            // Counts the pixels that are gold in just one of the labels. The frames, where both
            // are gold, add nothing, so the count comes from the characters.
            differing += isGold(left.at(x, y)) != isGold(right.at(x, y));
        }
    }
    EXPECT_GT(differing, 500);
}

// Pixels of the bulb dark enough to be the digit.
std::vector<bool> digitMask(const Picture& p) {
    std::vector<bool> mask;
    for (int y = 28; y < 100; ++y) {
        for (int x = 28; x < 100; ++x) {
            mask.push_back(brightness(p.at(x, y)) < 0.3);
        }
    }
    return mask;
}

// The strongly coloured part of the bulb, leaving out its white-hot middle,
// the digit and the dark bezel.
Colour glowOf(const Picture& p) {
    Colour sum;
    int count = 0;
    for (int y = 0; y < kLampSize; ++y) {
        for (int x = 0; x < kLampSize; ++x) {
            const Colour c = p.at(x, y);
            const Hsv hsv = toHsv(c);
            // Only pixels less than 42 from (64, 64) count. The saturation limit drops the white
            // middle and the value limit the dark digit.
            if (std::hypot(x - 64, y - 64) < 42 && hsv.saturation > 0.5 && hsv.value > 0.5) {
                sum = sum + c;
                ++count;
            }
        }
    }
    // When no pixel qualifies, the default colour is returned and the division by zero is avoided.
    return count == 0 ? Colour{} : sum * (1.0 / count);
}

TEST(LevelLamps, GlowInTheirLevelsColour) {
    for (int level = 1; level <= kLevelCount; ++level) {
        EXPECT_LT(distance(glowOf(lamp(level)), lampColour(level)), 0.2) << "level " << level;
    }
}

TEST(LevelLamps, ShowDifferentDigits) {
    for (int a = 1; a <= kLevelCount; ++a) {
        const std::vector<bool> maskA = digitMask(lamp(a));
        // A lamp with hardly any dark pixels fails here, so a missing digit is reported for its
        // own level and not only as a likeness between two levels.
        EXPECT_GT(std::count(maskA.begin(), maskA.end(), true), 300) << "level " << a;
        for (int b = a + 1; b <= kLevelCount; ++b) {
            const std::vector<bool> maskB = digitMask(lamp(b));
            int differing = 0;
            for (std::size_t i = 0; i < maskA.size(); ++i) {
                differing += maskA[i] != maskB[i];
            }
            EXPECT_GT(differing, 150) << "levels " << a << " and " << b;
        }
    }
}

TEST(MenuTiles, ItemsEndingAlikeShareTheirRightTile) {
    const MenuItemTiles classic = menuItemTiles(gameFont(), kClassicItemName);
    const MenuItemTiles challenge = menuItemTiles(gameFont(), kChallengeItemName);
    EXPECT_EQ(classic.right.rgb, challenge.right.rgb);
    EXPECT_NE(classic.left.rgb, challenge.left.rgb);
    const MenuItemTiles english = menuItemTiles(gameFont(), kClassicItemWords);
    EXPECT_EQ(english.right.rgb, menuItemTiles(gameFont(), kChallengeItemWords).right.rgb);
}

TEST(MenuTiles, AreGoldFramedKeysWithBlackCorners) {
    for (const MenuItemTiles& item :
         {menuItemTiles(gameFont(), kHelpItemName), menuItemTiles(gameFont(), kHelpItemWords),
          menuItemTiles(gameFont(), kChallengeItemWords)}) {
        for (const Picture* tile : {&item.left, &item.right}) {
            EXPECT_LT(brightness(tile->at(0, 0)), 0.02);
            EXPECT_LT(brightness(tile->at(kMenuTileSize - 1, kMenuTileSize - 1)), 0.02);
            EXPECT_GT(goldPixels(*tile, 30, 13, 68, 4), 68 * 4 / 2);  // the top of the frame
            EXPECT_GT(goldPixels(*tile, 12, 34, 100, 60), 400);       // the lettering
            EXPECT_FALSE(isGold(tile->at(64, 30)));                   // lacquer above it
        }
    }
}

// The English keys, each word on its own tile.
const std::vector<Picture>& englishKeys() {
    static const std::vector<Picture> keys = [] {
        std::vector<Picture> all;
        for (const EnglishItemWords& words :
             {kClassicItemWords, kChallengeItemWords, kHelpItemWords, kExitItemWords}) {
            MenuItemTiles tiles = menuItemTiles(gameFont(), words);
            all.push_back(std::move(tiles.left));
            all.push_back(std::move(tiles.right));
        }
        return all;
    }();
    return keys;
}

// The lettering's gold inside a frame: the rows and columns of picture
// pixels with gold in them, leaving out a border of insetX pixels left and
// right and insetY above and below.
struct RowBand {
    int top;
    int bottom;  // the last row with gold

    int height() const { return bottom - top + 1; }
};

struct GoldSpan {
    int top = -1;
    int bottom = -1;
    int left = -1;
    int right = -1;
    std::vector<RowBand> bands;  // runs of rows with gold, parted by rows without
};

GoldSpan goldSpanWithin(const Picture& p, int insetX, int insetY) {
    GoldSpan span;
    bool inBand = false;
    for (int y = insetY; y < p.height - insetY; ++y) {
        bool rowHasGold = false;
        for (int x = insetX; x < p.width - insetX; ++x) {
            if (!isGold(p.at(x, y))) {
                continue;
            }
            rowHasGold = true;
            span.left = span.left < 0 ? x : std::min(span.left, x);
            span.right = std::max(span.right, x);
        }
        if (rowHasGold) {
            span.top = span.top < 0 ? y : span.top;
            span.bottom = y;
            if (!inBand) {
                span.bands.push_back({y, y});
            }
            span.bands.back().bottom = y;
        }
        inBand = rowHasGold;
    }
    return span;
}

// The key's rim is 6 pixels wide, from 3 pixels left and right and 12 above
// and below, with corners of a radius of 16: the letters stand within.
GoldSpan letteringOfKey(const Picture& key) {
    return goldSpanWithin(key, 14, 21);
}

struct KeyRowsCase {
    std::u32string_view words;
    RowTexts rows;
};

void PrintTo(const KeyRowsCase& c, std::ostream* os) {
    for (const char32_t letter : c.words) {
        *os << (letter == kSoftHyphen ? '~' : static_cast<char>(letter));
    }
}

class EnglishKeyRows : public testing::TestWithParam<KeyRowsCase> {};

TEST_P(EnglishKeyRows, AreWholeWordsWhereTheyFitLegiblyElseBrokenWithAHyphen) {
    EXPECT_EQ(englishKeyRows(gameFont(), GetParam().words), GetParam().rows);
}

// The menu's own words, and texts that show the rules: two words too wide
// for a row take a row each; CONTINUE, too long to stand whole, breaks
// where its rows letter largest; a word without a soft hyphen never breaks.
INSTANTIATE_TEST_SUITE_P(Words, EnglishKeyRows,
                         testing::Values(KeyRowsCase{kClassicItemWords.left, {U"CLASSIC"}},
                                         KeyRowsCase{kChallengeItemWords.left,
                                                     {U"CHAL-", U"LENGE"}},
                                         KeyRowsCase{kHelpItemWords.left, {U"HOW TO"}},
                                         KeyRowsCase{kClassicItemWords.right, {U"MODE"}},
                                         KeyRowsCase{kHelpItemWords.right, {U"PLAY"}},
                                         KeyRowsCase{kExitItemWords.left, {U"EXIT"}},
                                         KeyRowsCase{kExitItemWords.right, {U"GAME"}},
                                         KeyRowsCase{U"PLAY AGAIN", {U"PLAY", U"AGAIN"}},
                                         KeyRowsCase{U"CON\u00ADTIN\u00ADUE", {U"CON-", U"TINUE"}},
                                         KeyRowsCase{U"CHALLENGE", {U"CHALLENGE"}}));

TEST(EnglishMenuKeys, SetWordsWholeOnOneRowAndABrokenWordInTwo) {
    // CLASSIC, MODE, CHAL-LENGE, MODE, HOW TO, PLAY, EXIT, GAME.
    constexpr std::size_t kRows[] = {1, 1, 2, 1, 1, 1, 1, 1};
    for (std::size_t tile = 0; tile < englishKeys().size(); ++tile) {
        EXPECT_EQ(letteringOfKey(englishKeys()[tile]).bands.size(), kRows[tile]) << "tile " << tile;
    }
}

// CHAL- ends in a short bar halfway up its row, where CHAL would end in the
// foot of its L.
TEST(EnglishMenuKeys, EndTheFirstRowOfABrokenWordWithAHyphen) {
    const Picture& challenge = englishKeys()[2];
    const GoldSpan lettering = letteringOfKey(challenge);
    ASSERT_EQ(lettering.bands.size(), 2U);
    const RowBand row = lettering.bands.front();
    const GoldSpan firstRow =
        goldSpanWithin(cropPicture(challenge, 0, row.top, kMenuTileSize, row.height()), 14, 0);
    int highest = row.height();
    int lowest = -1;
    for (int y = 0; y < row.height(); ++y) {
        if (isGold(challenge.at(firstRow.right, row.top + y))) {
            highest = std::min(highest, y);
            lowest = std::max(lowest, y);
        }
    }
    ASSERT_GE(lowest, 0);
    EXPECT_GT(highest, row.height() / 4) << "the last letter reaches the row's top";
    EXPECT_LT(lowest, row.height() * 3 / 4) << "the last letter reaches the row's foot";
}

TEST(EnglishMenuKeys, KeepTheirLettersOffTheRimWithAMargin) {
    for (std::size_t tile = 0; tile < englishKeys().size(); ++tile) {
        const Picture& key = englishKeys()[tile];
        EXPECT_EQ(goldPixels(key, 10, 30, 5, 68), 0) << "left of the letters, tile " << tile;
        EXPECT_EQ(goldPixels(key, 114, 30, 5, 68), 0) << "right of them, tile " << tile;
        EXPECT_EQ(goldPixels(key, 24, 20, 80, 6), 0) << "above them, tile " << tile;
        EXPECT_EQ(goldPixels(key, 24, 103, 80, 6), 0) << "below them, tile " << tile;
    }
}

// Every row of every key is lettered at one height, at least the legible
// one, the height at which the widest row, CLASSIC, spans the key: no key
// letters smaller than the menu needs, nor larger than the others.
TEST(EnglishMenuKeys, LetterEveryRowAtOneLegibleHeight) {
    constexpr int kLetteringWidth = 98;
    const GoldSpan classic = letteringOfKey(englishKeys()[0]);
    const int height = classic.bands.front().height();
    EXPECT_GE(height, kLegibleKeyLetterHeight - 1);
    EXPECT_GE(classic.right - classic.left, kLetteringWidth - 6);
    for (std::size_t tile = 0; tile < englishKeys().size(); ++tile) {
        for (const RowBand& row : letteringOfKey(englishKeys()[tile]).bands) {
            EXPECT_NEAR(row.height(), height, 1) << "tile " << tile;
        }
    }
}

// The label's letters stand at least this high in the cube's 128 pixels,
// so about 11 pixels at 800 x 600, where the cube is drawn about 25 wide.
constexpr int kLegibleLabelLetterHeight = 54;

TEST(EnglishLabel, ReadsLevelAcrossTheTwoCubesInLettersOfOneLegibleSize) {
    EXPECT_EQ(std::u32string(kEnglishLabelLeft) + std::u32string(kEnglishLabelRight), U"LEVEL");
    const LabelPictures label = englishLabelPictures(gameFont());
    const GoldSpan left = goldSpanWithin(label.left, 14, 14);
    const GoldSpan right = goldSpanWithin(label.right, 14, 14);
    for (const Picture* cube : {&label.left, &label.right}) {
        EXPECT_GT(goldPixels(*cube, 20, 4, 88, 6), 88 * 6 / 2);  // the frame
        EXPECT_FALSE(isGold(cube->at(20, 20)));                  // lacquer inside it
    }
    EXPECT_EQ(left.bands.size(), 1U);
    EXPECT_EQ(right.bands.size(), 1U);
    EXPECT_GE(left.bottom - left.top + 1, kLegibleLabelLetterHeight);
    EXPECT_NEAR(left.top, right.top, 1);
    EXPECT_NEAR(left.bottom, right.bottom, 1);
    EXPECT_GE(left.right - left.left, 84) << "LEV as wide as the cube holds";
    EXPECT_LT(right.right - right.left, left.right - left.left);
}

// Each English entry of the asset table shows the words of its item and
// side: the asset table and the drawing agree on which tile is which.
TEST(EnglishEntries, ShowTheWordsOfTheirItemAndSide) {
    struct LetteredEntry {
        assets::Art art;
        EnglishItemWords item;
        bool left;
    };
    const LetteredEntry entries[] = {
        {assets::Art::classicItemLeft, {U"CLAS\u00ADSIC", U"MODE"}, true},
        {assets::Art::modeItemRight, {U"CLAS\u00ADSIC", U"MODE"}, false},
        {assets::Art::challengeItemLeft, {U"CHAL\u00ADLENGE", U"MODE"}, true},
        {assets::Art::helpItemLeft, {U"HOW TO", U"PLAY"}, true},
        {assets::Art::helpItemRight, {U"HOW TO", U"PLAY"}, false},
        {assets::Art::exitItemLeft, {U"EXIT", U"GAME"}, true},
        {assets::Art::exitItemRight, {U"EXIT", U"GAME"}, false},
    };
    for (const LetteredEntry& entry : entries) {
        const std::size_t index = assets::pictureIndex(entry.art, 0, Language::English);
        const MenuItemTiles expected = menuItemTiles(gameFont(), entry.item);
        EXPECT_EQ(assetPictures()[index].rgb, entry.left ? expected.left.rgb : expected.right.rgb)
            << assets::kPictureAssets[index].name;
    }
    const LabelPictures label = englishLabelPictures(gameFont());
    EXPECT_EQ(
        assetPictures()[assets::pictureIndex(assets::Art::leftLabel, 0, Language::English)].rgb,
        label.left.rgb);
    EXPECT_EQ(
        assetPictures()[assets::pictureIndex(assets::Art::rightLabel, 0, Language::English)].rgb,
        label.right.rgb);
}

TEST(PicturePanel, IsTheLandscapeCutIntoSixTilesTopRowFirst) {
    const Picture whole = landscapePicture(gameFont());
    // The sizes are asserted first so that no crop in the loops below reaches outside the
    // landscape.
    ASSERT_EQ(whole.width, kPanelColumns * kPanelTileSize);
    ASSERT_EQ(whole.height, kPanelRows * kPanelTileSize);
    const auto tiles = picturePanelTiles(gameFont());
    for (int row = 0; row < kPanelRows; ++row) {
        for (int column = 0; column < kPanelColumns; ++column) {
            const Picture expected =
                cropPicture(whole, column * kPanelTileSize, row * kPanelTileSize, kPanelTileSize,
                            kPanelTileSize);
            // Tiles are numbered along the rows: with three columns, row 1, column 2 is tile 5.
            EXPECT_EQ(tiles[static_cast<std::size_t>(row * kPanelColumns + column)].rgb,
                      expected.rgb)
                << "row " << row << ", column " << column;
        }
    }
}

TEST(PicturePanel, HasANightSkyAboveAGlowingHorizon) {
    const Picture whole = landscapePicture(gameFont());
    // The sky is averaged over the top 20 rows and the horizon over rows 300 to 319. The second
    // limit is relative to the first, so a picture that is bright all over does not pass.
    const double zenith = brightness(meanColour(whole, 300, 0, 100, 20));
    const double horizon = brightness(meanColour(whole, 500, 300, 100, 20));
    EXPECT_LT(zenith, 0.2);
    EXPECT_GT(horizon, zenith + 0.3);
}

}  // namespace
