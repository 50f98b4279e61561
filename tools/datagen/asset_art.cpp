/*
 * Chooses the function that makes each picture or sound of the asset table, handing on the font
 * and the variant where the drawing needs them. The only state that draw builds up is the set of
 * panel tiles, made on the first request for one and reused for the rest. A value that matches no
 * case falls out of its switch and throws.
 */
#include "asset_art.h"

#include <stdexcept>
#include <string>

#include "label_art.h"
#include "lamp_art.h"
#include "menu_art.h"
#include "piece_tile_art.h"
#include "sound_effects.h"
#include "wall_art.h"

using assets::Art;

// Only a reference is kept, so the font must outlive this object.
AssetArt::AssetArt(const FontFace& font) : font_(font) {}

Picture AssetArt::draw(const assets::PictureAsset& asset) {
    switch (asset.art) {
        case Art::wall:
            return wallPicture();
        case Art::pieceTile:
            return pieceTilePicture(asset.variant);
        case Art::leftLabel:
            return labelPicture(font_, U'等');
        case Art::rightLabel:
            return labelPicture(font_, U'级');
        case Art::levelLamp:
            return levelLampPicture(font_, asset.variant);
        case Art::classicItemLeft:
            return menuItemTiles(font_, kClassicItemName).left;
        case Art::challengeItemLeft:
            return menuItemTiles(font_, kChallengeItemName).left;
        // Classic and challenge have left halves of their own, but there is one right half for
        // modes, taken from the classic name.
        case Art::modeItemRight:
            return menuItemTiles(font_, kClassicItemName).right;
        case Art::helpItemLeft:
            return menuItemTiles(font_, kHelpItemName).left;
        case Art::helpItemRight:
            return menuItemTiles(font_, kHelpItemName).right;
        case Art::exitItemLeft:
            return menuItemTiles(font_, kExitItemName).left;
        case Art::exitItemRight:
            return menuItemTiles(font_, kExitItemName).right;
        case Art::panelTile:
            return panelTile(asset.variant);
    }
    throw std::logic_error(std::string("no drawing for ") + asset.name);
}

const Picture& AssetArt::panelTile(int tile) {
    if (!panelTiles_) {
        panelTiles_ = picturePanelTiles(font_);
    }
    // A negative tile becomes a huge index in the cast, so at() throws for it as for one past the
    // end.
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
