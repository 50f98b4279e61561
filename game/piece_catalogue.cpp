/*
 * Looks up the next orientation: 3 gives 14, while 4, the square, gives no value.
 */
#include "piece_catalogue.h"

std::optional<int> nextOrientation(int orientation) {
    const std::int8_t successor = RotationTable[static_cast<std::size_t>(orientation)];
    if (successor == kNoSuccessor) {
        return std::nullopt;
    }
    return successor;
}
