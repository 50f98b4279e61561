/*
 * Turns the asset table into archive entries: one AssetArt draws all the pictures, then the sounds
 * are synthesised, each result encoded in memory.
 */
#include "game_data.h"

#include "asset_art.h"
#include "jpeg_file.h"
#include "wave_file.h"

namespace {

constexpr int kJpegQuality = 92;

}  // namespace

std::vector<DataEntry> makeGameData(const FontFace& font) {
    std::vector<DataEntry> entries;
    // Room for both tables, so the loops never move finished entries.
    entries.reserve(assets::kPictureAssets.size() + assets::kSoundAssets.size());
    AssetArt art(font);
    for (const assets::PictureAsset& picture : assets::kPictureAssets) {
        entries.push_back({picture.name, encodeJpeg(art.draw(picture), kJpegQuality)});
    }
    for (const assets::SoundAsset& sound : assets::kSoundAssets) {
        entries.push_back({sound.name, encodeWave(synthesize(sound.sound))});
    }
    return entries;
}
