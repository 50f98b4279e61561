// Blocks for entry bytes that the library hands out (released with
// std::free, as FreeXQ does) or keeps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

// A block of size bytes, one at least, so that an empty entry still gets a
// block to free; null when there is no memory. A large block is readied for
// being filled at once: on Linux its pages are made present up front, in huge
// pages where the system offers them, instead of one fault for every 4 KiB
// page as the bytes arrive.
std::uint8_t* allocateEntryBlock(std::size_t size);

struct FreeEntryBlock {
    void operator()(std::uint8_t* block) const { std::free(block); }
};

// A block of allocateEntryBlock, freed when its owner ends.
using OwnedEntryBlock = std::unique_ptr<std::uint8_t, FreeEntryBlock>;
