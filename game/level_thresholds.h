// The levels of a game: the rows a game must have cleared to reach each
// level above the first. The game raises its level by them, and the help
// screen names them.
#pragma once

#include <array>
#include <cstdint>

struct LevelThreshold {
    std::uint32_t lines;
    std::int32_t level;
};

inline constexpr std::array<LevelThreshold, 6> kLevelThresholds = {{
    {10, 2},
    {30, 3},
    {60, 4},
    {100, 5},
    {150, 6},
    {210, 7},
}};
