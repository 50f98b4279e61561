// The drawing of each picture and the synthesis of each sound of the asset
// table: the one place that knows which art makes which entry of data.xq.
#pragma once

#include <array>
#include <optional>

#include "common/asset_manifest.h"
#include "font_face.h"
#include "panel_art.h"
#include "picture.h"
#include "sound_clip.h"

class AssetArt {
  public:
    explicit AssetArt(const FontFace& font);

    // The picture of the entry, drawn by its art and variant.
    Picture draw(const assets::PictureAsset& asset);

  private:
    // A menu item's tile, drawn with its item's other tile.
    Picture menuTile(const assets::PictureAsset& asset) const;
    // The panel's landscape is drawn once and cut into all its tiles.
    const Picture& panelTile(int tile);

    const FontFace& font_;
    std::optional<std::array<Picture, kPanelTiles>> panelTiles_;
};

SoundClip synthesize(assets::Sound sound);
