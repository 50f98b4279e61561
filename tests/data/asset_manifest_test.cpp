// The asset table as the scene reads it: in each interface language one
// picture of every art and variant, the lettered ones drawn once per
// language alike in shape and size, and list numbers that leave the game's
// first thirty pictures and the cell outline where they always were.
#include "common/asset_manifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using assets::Art;
using assets::kPictureAssets;
using assets::PictureAsset;

constexpr Language kLanguages[] = {Language::Chinese, Language::English};

const char* nameOf(Language language) {
    return language == Language::English ? "English" : "Chinese";
}

// The arts whose pictures carry words: the level label and the menu items.
constexpr Art kLetteredArts[] = {
    Art::leftLabel,         Art::rightLabel,    Art::classicItemLeft,
    Art::challengeItemLeft, Art::modeItemRight, Art::helpItemLeft,
    Art::helpItemRight,     Art::exitItemLeft,  Art::exitItemRight,
};

std::vector<std::size_t> indicesShownIn(Art art, int variant, Language language) {
    std::vector<std::size_t> indices;
    for (std::size_t index = 0; index < kPictureAssets.size(); ++index) {
        const PictureAsset& picture = kPictureAssets[index];
        if (picture.art == art && picture.variant == variant && shownIn(picture, language)) {
            indices.push_back(index);
        }
    }
    return indices;
}

TEST(AssetManifest, ShowsOnePictureOfEveryArtAndVariantInEachLanguage) {
    for (const Language language : kLanguages) {
        for (const PictureAsset& picture : kPictureAssets) {
            const std::vector<std::size_t> shown =
                indicesShownIn(picture.art, picture.variant, language);
            ASSERT_EQ(shown.size(), 1u)
                << "the art of " << picture.name << " in " << nameOf(language);
            if (shownIn(picture, language)) {
                EXPECT_EQ(assets::pictureIndex(picture.art, picture.variant, language),
                          shown.front())
                    << picture.name;
            }
        }
    }
}

TEST(AssetManifest, LettersTheLabelAndTheMenuItemsOncePerLanguageAlikeInShape) {
    for (const Art art : kLetteredArts) {
        const PictureAsset& chinese =
            kPictureAssets[assets::pictureIndex(art, 0, Language::Chinese)];
        const PictureAsset& english =
            kPictureAssets[assets::pictureIndex(art, 0, Language::English)];
        EXPECT_EQ(chinese.language, Language::Chinese) << chinese.name;
        EXPECT_EQ(english.language, Language::English) << english.name;
        EXPECT_EQ(english.shape, chinese.shape) << english.name;
        EXPECT_EQ(english.side, chinese.side) << english.name;
        EXPECT_THROW(assets::pictureIndex(art), std::out_of_range)
            << "a lettered picture asked for without a language";
    }
}

TEST(AssetManifest, GivesEveryPictureWithoutWordsToEveryLanguage) {
    for (std::size_t index = 0; index < kPictureAssets.size(); ++index) {
        const PictureAsset& picture = kPictureAssets[index];
        const bool lettered = std::find(std::begin(kLetteredArts), std::end(kLetteredArts),
                                        picture.art) != std::end(kLetteredArts);
        EXPECT_EQ(picture.language.has_value(), lettered) << picture.name;
        if (!lettered) {
            EXPECT_EQ(assets::pictureIndex(picture.art, picture.variant), index) << picture.name;
        }
    }
}

// Lists 1 to 30 draw the game's first thirty pictures in their order and
// list 31 the cell outline; every picture added since has a list of its own
// after them.
TEST(AssetManifest, KeepsTheListsOfTheFirstThirtyPicturesAndOfTheOutline) {
    const std::vector<std::string> firstThirty = {
        "bk.jpg",  "t1.jpg",  "t2.jpg",  "t3.jpg",  "t4.jpg",  "t5.jpg",  "t6.jpg", "t7.jpg",
        "d.jpg",   "j.jpg",   "l1.jpg",  "l2.jpg",  "l3.jpg",  "l4.jpg",  "l5.jpg", "l6.jpg",
        "l7.jpg",  "a1.jpg",  "a2.jpg",  "s1.jpg",  "s2.jpg",  "o1.jpg",  "o2.jpg", "zp1.jpg",
        "zp2.jpg", "zp3.jpg", "zp4.jpg", "zp5.jpg", "zp6.jpg", "ss1.jpg",
    };
    for (std::size_t index = 0; index < firstThirty.size(); ++index) {
        EXPECT_EQ(kPictureAssets[index].name, firstThirty[index]);
        EXPECT_EQ(assets::listOfPicture(index), index + 1) << firstThirty[index];
    }
    EXPECT_EQ(assets::kCellOutlineList, 31u);
    std::set<unsigned> lists = {assets::kCellOutlineList};
    for (std::size_t index = 0; index < kPictureAssets.size(); ++index) {
        EXPECT_TRUE(lists.insert(assets::listOfPicture(index)).second)
            << kPictureAssets[index].name;
    }
    EXPECT_EQ(*lists.begin(), 1u);
    EXPECT_EQ(*lists.rbegin(), assets::kLastList);
    EXPECT_EQ(lists.size(), assets::kLastList) << "no list number left out";
}

}  // namespace
