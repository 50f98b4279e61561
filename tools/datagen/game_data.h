// Everything the game reads from data.xq, made from nothing: the pictures
// of the asset table encoded as JPEG and its sounds as WAVE, under the entry
// names the game asks for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "font_face.h"

struct DataEntry {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// Every entry of the asset table, in the order the game loads them: the
// pictures by asset index, then the sounds.
std::vector<DataEntry> makeGameData(const FontFace& font);
