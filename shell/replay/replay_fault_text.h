// Why a playback stopped short of its replay, as the verdict on the file
// says it.
#pragma once

#include <cstdint>
#include <string>

#include "game/replay/replay_playback.h"

// "the board differs at the lock of tick 41234"; empty for no fault.
std::string faultText(ReplayFault fault, std::uint64_t tick);
