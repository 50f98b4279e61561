// allocateEntryBlock in the browser: the page's memory is one array with no
// pages to ready, so a block is plain malloc.
#include "assetlib/files/entry_block.h"

#include <algorithm>

std::uint8_t* allocateEntryBlock(std::size_t size) {
    return static_cast<std::uint8_t*>(std::malloc(std::max<std::size_t>(size, 1)));
}
