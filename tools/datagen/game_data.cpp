#include "game_data.h"

#include <string>
#include <utility>

#include "jpeg_file.h"
#include "label_art.h"
#include "lamp_art.h"
#include "menu_art.h"
#include "panel_art.h"
#include "piece_tile_art.h"
#include "sound_effects.h"
#include "wall_art.h"
#include "wave_file.h"

namespace {

constexpr int kJpegQuality = 92;

DataEntry pictureEntry(std::string name, const Picture& picture) {
    return {std::move(name), encodeJpeg(picture, kJpegQuality)};
}

DataEntry soundEntry(std::string name, const SoundClip& clip) {
    return {std::move(name), encodeWave(clip)};
}

}  // namespace

std::vector<DataEntry> makeGameData(const FontFace& font) {
    std::vector<DataEntry> entries;
    entries.push_back(pictureEntry("bk.jpg", wallPicture()));
    for (int type = 0; type < kPieceTypeCount; ++type) {
        entries.push_back(
            pictureEntry("t" + std::to_string(type + 1) + ".jpg", pieceTilePicture(type)));
    }
    entries.push_back(pictureEntry("d.jpg", labelPicture(font, U'等')));
    entries.push_back(pictureEntry("j.jpg", labelPicture(font, U'级')));
    for (int level = 1; level <= kLevelCount; ++level) {
        entries.push_back(
            pictureEntry("l" + std::to_string(level) + ".jpg", levelLampPicture(font, level)));
    }
    const MenuItemTiles help = menuItemTiles(font, kHelpItemName);
    const MenuItemTiles classic = menuItemTiles(font, kClassicItemName);
    const MenuItemTiles challenge = menuItemTiles(font, kChallengeItemName);
    const MenuItemTiles exit = menuItemTiles(font, kExitItemName);
    entries.push_back(pictureEntry("a1.jpg", help.left));
    entries.push_back(pictureEntry("a2.jpg", help.right));
    entries.push_back(pictureEntry("s1.jpg", classic.left));
    entries.push_back(pictureEntry("s2.jpg", classic.right));
    entries.push_back(pictureEntry("o1.jpg", exit.left));
    entries.push_back(pictureEntry("o2.jpg", exit.right));
    const auto panel = picturePanelTiles(font);
    for (std::size_t i = 0; i < panel.size(); ++i) {
        entries.push_back(pictureEntry("zp" + std::to_string(i + 1) + ".jpg", panel[i]));
    }
    // Challenge's right tile is Classic's: both names end in 模式.
    entries.push_back(pictureEntry("ss1.jpg", challenge.left));
    entries.push_back(soundEntry("down.wav", rowsClearedSound()));
    entries.push_back(soundEntry("move.wav", turnSound()));
    entries.push_back(soundEntry("s.wav", menuMoveSound()));
    return entries;
}
