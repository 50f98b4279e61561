// The entries the game reads from data.xq, as it names them, with the side
// of each picture: what the tests hold the built archive to.
#pragma once

#include <ostream>
#include <vector>

struct PictureEntry {
    const char* name;
    int side;  // width and height in pixels
};

inline void PrintTo(const PictureEntry& entry, std::ostream* os) {
    *os << entry.name;
}

// Asset order: wall, seven tiles, two labels, seven lamps, Help, Classic,
// the shared right tile, Exit, the six panel tiles, Challenge's left tile.
inline const std::vector<PictureEntry> kPictureEntries = {
    {"bk.jpg", 128},  {"t1.jpg", 128},  {"t2.jpg", 128},  {"t3.jpg", 128},  {"t4.jpg", 128},
    {"t5.jpg", 128},  {"t6.jpg", 128},  {"t7.jpg", 128},  {"d.jpg", 128},   {"j.jpg", 128},
    {"l1.jpg", 128},  {"l2.jpg", 128},  {"l3.jpg", 128},  {"l4.jpg", 128},  {"l5.jpg", 128},
    {"l6.jpg", 128},  {"l7.jpg", 128},  {"a1.jpg", 128},  {"a2.jpg", 128},  {"s1.jpg", 128},
    {"s2.jpg", 128},  {"o1.jpg", 128},  {"o2.jpg", 128},  {"zp1.jpg", 256}, {"zp2.jpg", 256},
    {"zp3.jpg", 256}, {"zp4.jpg", 256}, {"zp5.jpg", 256}, {"zp6.jpg", 256}, {"ss1.jpg", 128},
};

inline const std::vector<const char*> kSoundEntries = {"down.wav", "move.wav", "s.wav"};
