// The entries of data.xq that the game reads, each written once: the
// generator draws and packs them, the renderer loads them and compiles their
// display lists, the scene calls the lists by what they show, and the tests
// check the built archive against the same records. No OpenGL here, so that
// the generator and the tests can read it too.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>

#include "common/language.h"

namespace assets {

// How the renderer shapes a picture's display list: a cube of edge 2 showing
// the picture on all six faces, or its front face alone.
enum class Shape { cube, flatTile };

// What a picture shows, and so where the scene draws it. The generator draws
// each kind its own way; `variant` tells apart the pictures of one kind. The
// label and the menu items are lettered, once in each interface language.
enum class Art {
    wall,       // the wall cells of the board
    pieceTile,  // variant: the piece type 0 to 6
    leftLabel,  // the two cubes of the level label below the preview
    rightLabel,
    levelLamp,  // variant: the level 1 to 7
    // The menu items' left and right tiles; Classic and Challenge share
    // their right tile, as their names end alike in both languages.
    classicItemLeft,
    challengeItemLeft,
    modeItemRight,
    helpItemLeft,
    helpItemRight,
    exitItemLeft,
    exitItemRight,
    panelTile,  // variant: the tile 0 to 5 of the picture panel, top row first
};

struct PictureAsset {
    const char* name;  // the entry's name in data.xq
    Shape shape;
    Art art;
    int variant;
    int side;  // width and height in pixels
    // The interface language whose words the picture shows; none for a
    // picture without words, which every language shows.
    std::optional<Language> language = std::nullopt;
};

// In load order: the asset index fixes the texture and the display list.
// Pictures added to the game come last, so that no earlier list moves.
inline constexpr std::array kPictureAssets = {
    PictureAsset{"bk.jpg", Shape::cube, Art::wall, 0, 128},
    PictureAsset{"t1.jpg", Shape::cube, Art::pieceTile, 0, 128},
    PictureAsset{"t2.jpg", Shape::cube, Art::pieceTile, 1, 128},
    PictureAsset{"t3.jpg", Shape::cube, Art::pieceTile, 2, 128},
    PictureAsset{"t4.jpg", Shape::cube, Art::pieceTile, 3, 128},
    PictureAsset{"t5.jpg", Shape::cube, Art::pieceTile, 4, 128},
    PictureAsset{"t6.jpg", Shape::cube, Art::pieceTile, 5, 128},
    PictureAsset{"t7.jpg", Shape::cube, Art::pieceTile, 6, 128},
    PictureAsset{"d.jpg", Shape::cube, Art::leftLabel, 0, 128, Language::Chinese},
    PictureAsset{"j.jpg", Shape::cube, Art::rightLabel, 0, 128, Language::Chinese},
    PictureAsset{"l1.jpg", Shape::cube, Art::levelLamp, 1, 128},
    PictureAsset{"l2.jpg", Shape::cube, Art::levelLamp, 2, 128},
    PictureAsset{"l3.jpg", Shape::cube, Art::levelLamp, 3, 128},
    PictureAsset{"l4.jpg", Shape::cube, Art::levelLamp, 4, 128},
    PictureAsset{"l5.jpg", Shape::cube, Art::levelLamp, 5, 128},
    PictureAsset{"l6.jpg", Shape::cube, Art::levelLamp, 6, 128},
    PictureAsset{"l7.jpg", Shape::cube, Art::levelLamp, 7, 128},
    PictureAsset{"a1.jpg", Shape::cube, Art::helpItemLeft, 0, 128, Language::Chinese},
    PictureAsset{"a2.jpg", Shape::flatTile, Art::helpItemRight, 0, 128, Language::Chinese},
    PictureAsset{"s1.jpg", Shape::flatTile, Art::classicItemLeft, 0, 128, Language::Chinese},
    PictureAsset{"s2.jpg", Shape::flatTile, Art::modeItemRight, 0, 128, Language::Chinese},
    PictureAsset{"o1.jpg", Shape::flatTile, Art::exitItemLeft, 0, 128, Language::Chinese},
    PictureAsset{"o2.jpg", Shape::flatTile, Art::exitItemRight, 0, 128, Language::Chinese},
    PictureAsset{"zp1.jpg", Shape::flatTile, Art::panelTile, 0, 256},
    PictureAsset{"zp2.jpg", Shape::flatTile, Art::panelTile, 1, 256},
    PictureAsset{"zp3.jpg", Shape::flatTile, Art::panelTile, 2, 256},
    PictureAsset{"zp4.jpg", Shape::flatTile, Art::panelTile, 3, 256},
    PictureAsset{"zp5.jpg", Shape::flatTile, Art::panelTile, 4, 256},
    PictureAsset{"zp6.jpg", Shape::flatTile, Art::panelTile, 5, 256},
    PictureAsset{"ss1.jpg", Shape::flatTile, Art::challengeItemLeft, 0, 128, Language::Chinese},
    PictureAsset{"ed.jpg", Shape::cube, Art::leftLabel, 0, 128, Language::English},
    PictureAsset{"ej.jpg", Shape::cube, Art::rightLabel, 0, 128, Language::English},
    PictureAsset{"ea1.jpg", Shape::cube, Art::helpItemLeft, 0, 128, Language::English},
    PictureAsset{"ea2.jpg", Shape::flatTile, Art::helpItemRight, 0, 128, Language::English},
    PictureAsset{"es1.jpg", Shape::flatTile, Art::classicItemLeft, 0, 128, Language::English},
    PictureAsset{"es2.jpg", Shape::flatTile, Art::modeItemRight, 0, 128, Language::English},
    PictureAsset{"eo1.jpg", Shape::flatTile, Art::exitItemLeft, 0, 128, Language::English},
    PictureAsset{"eo2.jpg", Shape::flatTile, Art::exitItemRight, 0, 128, Language::English},
    PictureAsset{"ess1.jpg", Shape::flatTile, Art::challengeItemLeft, 0, 128, Language::English},
};

inline constexpr std::size_t kPictureCount = kPictureAssets.size();

// What a sound marks in the game.
enum class Sound { rowsCleared, pieceTurned, menuMoved };

struct SoundAsset {
    const char* name;  // the entry's name in data.xq
    Sound sound;
};

// Read after the pictures, in this order.
inline constexpr std::array kSoundAssets = {
    SoundAsset{"down.wav", Sound::rowsCleared},
    SoundAsset{"move.wav", Sound::pieceTurned},
    SoundAsset{"s.wav", Sound::menuMoved},
};

// Display lists have fixed numbers: the game's first thirty pictures are
// drawn by lists 1 to 30 and the cell outline of the Challenge grid by list
// 31; the pictures added after them take the lists after the outline.
inline constexpr std::size_t kFirstAddedPicture = 30;

constexpr unsigned listOfPicture(std::size_t assetIndex) {
    const std::size_t outlineBefore = assetIndex < kFirstAddedPicture ? 0 : 1;
    return static_cast<unsigned>(assetIndex + 1 + outlineBefore);
}
inline constexpr unsigned kCellOutlineList = kFirstAddedPicture + 1;
// The highest list number in use.
inline constexpr unsigned kLastList = listOfPicture(kPictureCount - 1);

// Whether the interface shows the picture when it speaks this language.
constexpr bool shownIn(const PictureAsset& picture, Language language) {
    return !picture.language || *picture.language == language;
}

// The asset index of the first picture of this art and variant that
// `wanted` takes; naming one that the table lacks does not compile where a
// constant is asked for.
template <typename Wanted>
constexpr std::size_t findPicture(Art art, int variant, Wanted wanted) {
    for (std::size_t index = 0; index < kPictureCount; ++index) {
        const PictureAsset& picture = kPictureAssets[index];
        if (picture.art == art && picture.variant == variant && wanted(picture)) {
            return index;
        }
    }
    throw std::out_of_range("no such picture in the asset table");
}

// The picture of this art and variant that the interface shows in this
// language.
constexpr std::size_t pictureIndex(Art art, int variant, Language language) {
    return findPicture(art, variant, [language](const PictureAsset& picture) {
        return shownIn(picture, language);
    });
}

// The same for a picture without words, the one of every language.
constexpr std::size_t pictureIndex(Art art, int variant = 0) {
    return findPicture(art, variant, [](const PictureAsset& picture) { return !picture.language; });
}

constexpr unsigned listOf(Art art, int variant, Language language) {
    return listOfPicture(pictureIndex(art, variant, language));
}

constexpr unsigned listOf(Art art, int variant = 0) {
    return listOfPicture(pictureIndex(art, variant));
}

}  // namespace assets
