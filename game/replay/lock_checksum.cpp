/*
 * Folds the well and then the row count into one hash a byte at a time; each byte's place in the
 * order affects the result, so recordings depend on both loops.
 */
#include "game/replay/lock_checksum.h"

#include <cstddef>

namespace {

constexpr std::uint32_t kFnvOffset = 2166136261U;
constexpr std::uint32_t kFnvPrime = 16777619U;

std::uint32_t mixed(std::uint32_t hash, std::uint8_t byte) {
    return (hash ^ byte) * kFnvPrime;
}

}  // namespace

std::uint32_t lockChecksum(const Board& board, std::uint32_t rowsCleared) {
    std::uint32_t hash = kFnvOffset;
    for (int column = kFirstWellColumn; column <= kLastWellColumn; ++column) {
        for (int row = kFirstWellRow; row <= kLastWellRow; ++row) {
            hash = mixed(hash, board[static_cast<std::size_t>(cellIndex(column, row))]);
        }
    }
    for (int shift = 0; shift < 32; shift += 8) {
        // The cast keeps the low byte: 258 gives 2, 1, 0, 0.
        hash = mixed(hash, static_cast<std::uint8_t>(rowsCleared >> shift));
    }
    return hash;
}
