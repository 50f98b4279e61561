// The game's pictures and sounds, read from data.xq at start-up, and the 31
// display lists that are all the geometry the game draws.
#pragma once

#include <array>

#include <GL/gl.h>

#include "assetlib/tessork.h"

inline constexpr int kPictureCount = 30;

// Display lists: 1..18 textured cubes, 19..30 flat tiles, 31 a cell outline.
// A TileId on the board is the number of the list that draws it.
inline constexpr GLuint kCellOutlineList = 31;

extern std::array<GLuint, kPictureCount> textureIds;

// The three sounds as the archive holds them, complete WAVE images.
struct SoundBlobs {
    Blob downSound{};
    Blob moveSound{};
    Blob menuSound{};
};
extern SoundBlobs soundBlobs;

// Loads every picture and sound, compiles the lists and sets the fixed
// drawing state. Needs the current context; false when an asset is missing
// or the archive at archivePath is damaged.
bool prepareRenderer(const char* archivePath);

bool loadAssets(const char* archivePath);
void buildDisplayLists();

// Releases the three sounds, in the order they were read.
void freeSounds();
