// allocateEntryBlock on Windows: a plain malloc; its pages arrive as the
// block is written.
#include "assetlib/files/entry_block.h"

#include <algorithm>
#include <cstdlib>

std::uint8_t* allocateEntryBlock(std::size_t size) {
    return static_cast<std::uint8_t*>(std::malloc(std::max<std::size_t>(size, 1)));
}
