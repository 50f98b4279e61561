// The entries of data.xq that the game reads, each written once: the
// generator draws and packs them, the renderer loads them and compiles their
// display lists, the scene calls the lists by what they show, and the tests
// check the built archive against the same records. No OpenGL here, so that
// the generator and the tests can read it too.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace assets {

// How the renderer shapes a picture's display list: a cube of edge 2 showing
// the picture on all six faces, or its front face alone.
enum class Shape { cube, flatTile };

// What a picture shows, and so where the scene draws it. The generator draws
// each kind its own way; `variant` tells apart the pictures of one kind.
enum class Art {
    wall,       // the wall cells of the board
    pieceTile,  // variant: the piece type 0 to 6
    leftLabel,  // the two cubes of the 等级 label below the preview
    rightLabel,
    levelLamp,  // variant: the level 1 to 7
    // The menu items' left and right tiles; Classic and Challenge share
    // their right tile, as their names end alike.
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
};

// In load order: the asset index fixes the texture and the display list.
inline constexpr std::array kPictureAssets = {
    PictureAsset{"bk.jpg", Shape::cube, Art::wall, 0, 128},
    PictureAsset{"t1.jpg", Shape::cube, Art::pieceTile, 0, 128},
    PictureAsset{"t2.jpg", Shape::cube, Art::pieceTile, 1, 128},
    PictureAsset{"t3.jpg", Shape::cube, Art::pieceTile, 2, 128},
    PictureAsset{"t4.jpg", Shape::cube, Art::pieceTile, 3, 128},
    PictureAsset{"t5.jpg", Shape::cube, Art::pieceTile, 4, 128},
    PictureAsset{"t6.jpg", Shape::cube, Art::pieceTile, 5, 128},
    PictureAsset{"t7.jpg", Shape::cube, Art::pieceTile, 6, 128},
    PictureAsset{"d.jpg", Shape::cube, Art::leftLabel, 0, 128},
    PictureAsset{"j.jpg", Shape::cube, Art::rightLabel, 0, 128},
    PictureAsset{"l1.jpg", Shape::cube, Art::levelLamp, 1, 128},
    PictureAsset{"l2.jpg", Shape::cube, Art::levelLamp, 2, 128},
    PictureAsset{"l3.jpg", Shape::cube, Art::levelLamp, 3, 128},
    PictureAsset{"l4.jpg", Shape::cube, Art::levelLamp, 4, 128},
    PictureAsset{"l5.jpg", Shape::cube, Art::levelLamp, 5, 128},
    PictureAsset{"l6.jpg", Shape::cube, Art::levelLamp, 6, 128},
    PictureAsset{"l7.jpg", Shape::cube, Art::levelLamp, 7, 128},
    PictureAsset{"a1.jpg", Shape::cube, Art::helpItemLeft, 0, 128},
    PictureAsset{"a2.jpg", Shape::flatTile, Art::helpItemRight, 0, 128},
    PictureAsset{"s1.jpg", Shape::flatTile, Art::classicItemLeft, 0, 128},
    PictureAsset{"s2.jpg", Shape::flatTile, Art::modeItemRight, 0, 128},
    PictureAsset{"o1.jpg", Shape::flatTile, Art::exitItemLeft, 0, 128},
    PictureAsset{"o2.jpg", Shape::flatTile, Art::exitItemRight, 0, 128},
    PictureAsset{"zp1.jpg", Shape::flatTile, Art::panelTile, 0, 256},
    PictureAsset{"zp2.jpg", Shape::flatTile, Art::panelTile, 1, 256},
    PictureAsset{"zp3.jpg", Shape::flatTile, Art::panelTile, 2, 256},
    PictureAsset{"zp4.jpg", Shape::flatTile, Art::panelTile, 3, 256},
    PictureAsset{"zp5.jpg", Shape::flatTile, Art::panelTile, 4, 256},
    PictureAsset{"zp6.jpg", Shape::flatTile, Art::panelTile, 5, 256},
    PictureAsset{"ss1.jpg", Shape::flatTile, Art::challengeItemLeft, 0, 128},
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

// Display lists have fixed numbers: picture i is drawn by list i + 1, and
// the cell outline of the Challenge grid comes after the pictures' lists.
constexpr unsigned listOfPicture(std::size_t assetIndex) {
    return static_cast<unsigned>(assetIndex + 1);
}
inline constexpr unsigned kCellOutlineList = listOfPicture(kPictureCount);

// The asset index of the picture of this art and variant; naming one that
// the table lacks does not compile where a constant is asked for.
constexpr std::size_t pictureIndex(Art art, int variant = 0) {
    for (std::size_t index = 0; index < kPictureCount; ++index) {
        if (kPictureAssets[index].art == art && kPictureAssets[index].variant == variant) {
            return index;
        }
    }
    throw std::out_of_range("no picture of this art in the asset table");
}

constexpr unsigned listOf(Art art, int variant = 0) {
    return listOfPicture(pictureIndex(art, variant));
}

}  // namespace assets
