// The game's pictures and sounds, read from data.xq at start-up, and the
// display lists that are all the geometry the game draws: one per picture of
// the asset table, then the cell outline.
#pragma once

#include <array>

#include <GL/gl.h>

#include "assetlib/tessork.h"
#include "common/asset_manifest.h"

// One texture per picture of the asset table, by asset index.
extern std::array<GLuint, assets::kPictureCount> textureIds;

// The three sounds as the archive holds them, complete WAVE images.
struct SoundBlobs {
    Blob downSound{};
    Blob moveSound{};
    Blob menuSound{};
};
extern SoundBlobs soundBlobs;

// Loads every picture and sound from the verified archive, compiles the
// lists and sets the fixed drawing state. Needs the current context; false
// when an asset is missing.
bool prepareRenderer(const XQArchive* archive);
// The same from the archive at archivePath, verified once for all entries;
// false also when it is damaged.
bool prepareRenderer(const char* archivePath);

// Reads every picture into its texture and every sound into soundBlobs from
// a verified archive; false when an entry is missing.
bool loadAssets(const XQArchive* archive);
void buildDisplayLists();
// The fixed drawing state of every frame: texturing, smooth shading, the
// black clear colour, the depth test, perspective-correct textures.
void setDrawingState();

// Releases the three sounds, in the order they were read.
void freeSounds();
