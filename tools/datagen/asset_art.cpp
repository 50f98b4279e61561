/*
 * Picks the routine that makes each entry of the asset table. Pictures are chosen by their art,
 * with the variant or the language passed on where the art depends on it; menu tiles go through a
 * table of items, and panel tiles through a cache filled on first use. That cache makes drawing
 * change the object, so threads must not share one without a lock.
 */
#include "asset_art.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "label_art.h"
#include "lamp_art.h"
#include "menu_art.h"
#include "piece_tile_art.h"
#include "sound_effects.h"
#include "wall_art.h"

using assets::Art;

namespace {

// Each menu item's two arts and what its tiles show in each language.
struct MenuItemArt {
    Art left;
    Art right;
    std::u32string_view chineseName;
    EnglishItemWords englishWords;
};

// Classic and Challenge share their right tile, drawn from Classic.
constexpr std::array kMenuItemArts = {
    MenuItemArt{Art::classicItemLeft, Art::modeItemRight, kClassicItemName, kClassicItemWords},
    MenuItemArt{Art::challengeItemLeft, Art::modeItemRight, kChallengeItemName,
                kChallengeItemWords},
    MenuItemArt{Art::helpItemLeft, Art::helpItemRight, kHelpItemName, kHelpItemWords},
    MenuItemArt{Art::exitItemLeft, Art::exitItemRight, kExitItemName, kExitItemWords},
};

bool inEnglish(const assets::PictureAsset& asset) {
    return asset.language == Language::English;
}

}  // namespace

// Only a reference to the font is kept, so the font must outlive this object.
AssetArt::AssetArt(const FontFace& font) : font_(font) {}

Picture AssetArt::draw(const assets::PictureAsset& asset) {
    switch (asset.art) {
        case Art::wall:
            return wallPicture();
        case Art::pieceTile:
            return pieceTilePicture(asset.variant);
        case Art::leftLabel:
            return inEnglish(asset) ? englishLabelPictures(font_).left : labelPicture(font_, U'等');
        case Art::rightLabel:
            return inEnglish(asset) ? englishLabelPictures(font_).right
                                    : labelPicture(font_, U'级');
        case Art::levelLamp:
            return levelLampPicture(font_, asset.variant);
        case Art::classicItemLeft:
        case Art::challengeItemLeft:
        case Art::modeItemRight:
        case Art::helpItemLeft:
        case Art::helpItemRight:
        case Art::exitItemLeft:
        case Art::exitItemRight:
            return menuTile(asset);
        case Art::panelTile:
            return panelTile(asset.variant);
    }
    // The switch has no default, so an art without a case of its own ends here instead of yielding
    // a wrong picture.
    throw std::logic_error(std::string("no drawing for ") + asset.name);
}

Picture AssetArt::menuTile(const assets::PictureAsset& asset) const {
    // The first item naming the art wins: modeItemRight stops at the Classic row, while
    // challengeItemLeft passes it and stops at the second.
    for (const MenuItemArt& item : kMenuItemArts) {
        if (asset.art != item.left && asset.art != item.right) {
            continue;
        }
        MenuItemTiles tiles = inEnglish(asset) ? menuItemTiles(font_, item.englishWords)
                                               : menuItemTiles(font_, item.chineseName);
        // Both tiles were drawn, but only one is handed out; the moves let it leave the local pair
        // without a copy.
        return asset.art == item.left ? std::move(tiles.left) : std::move(tiles.right);
    }
    throw std::logic_error(std::string("no menu item draws ") + asset.name);
}

// The reference points into the cache and lasts as long as this object; draw returns by value and
// so copies the tile, leaving the cache intact for later calls.
const Picture& AssetArt::panelTile(int tile) {
    if (!panelTiles_) {
        panelTiles_ = picturePanelTiles(font_);
    }
    // A negative tile becomes a huge index in the cast, so at() throws std::out_of_range for it
    // just as for one past the end.
    return panelTiles_->at(static_cast<std::size_t>(tile));
}

SoundClip synthesize(assets::Sound sound) {
    switch (sound) {
        case assets::Sound::rowsCleared:
            return rowsClearedSound();
        case assets::Sound::pieceTurned:
            return turnSound();
        case assets::Sound::menuMoved:
            return menuMoveSound();
    }
    throw std::logic_error("no synthesis for this sound");
}
