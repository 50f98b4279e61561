// The checkpoint a recording keeps at every lock: a 32-bit checksum of the
// well's cells and the rows cleared, as they stand once the lock's full rows
// are gone. A playback that reaches another board at a lock shows itself at
// that lock, not only at the game's end.
#pragma once

#include <cstdint>

#include "game/game_state.h"

// FNV-1a over the well's cells column by column (columns 1..10, rows 1..20),
// then the rows cleared as four bytes, lowest first: the same number on
// every platform.
std::uint32_t lockChecksum(const Board& board, std::uint32_t rowsCleared);
