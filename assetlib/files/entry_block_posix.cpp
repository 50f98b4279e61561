// allocateEntryBlock on Linux: malloc, then madvise hints for large blocks.
#include "assetlib/files/entry_block.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::uintptr_t kPageLength = 4096;
constexpr std::uintptr_t kHugePageLength = std::uintptr_t{2} << 20;
// Below this a block comes from the heap's pages, which are mostly present.
constexpr std::size_t kReadiedLength = std::size_t{1} << 20;

std::uintptr_t roundDown(std::uintptr_t address, std::uintptr_t unit) {
    return address & ~(unit - 1);
}

std::uintptr_t roundUp(std::uintptr_t address, std::uintptr_t unit) {
    return roundDown(address + unit - 1, unit);
}

// Both hints are only hints: where the kernel lacks one (huge pages turned
// off, a kernel before 5.14 without MADV_POPULATE_WRITE), the block is used
// as it is and its pages arrive as it is written.
void readyForFilling(std::uint8_t* block, std::size_t size) {
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t hugeStart = roundUp(start, kHugePageLength);
    const std::uintptr_t hugeEnd = roundDown(start + size, kHugePageLength);
    if (hugeStart < hugeEnd) {
        ::madvise(block + (hugeStart - start), hugeEnd - hugeStart, MADV_HUGEPAGE);
    }
    // Whole pages inside the block only: the pages at its ends may hold
    // other allocations.
    const std::uintptr_t pagesStart = roundUp(start, kPageLength);
    const std::uintptr_t pagesEnd = roundDown(start + size, kPageLength);
    ::madvise(block + (pagesStart - start), pagesEnd - pagesStart, MADV_POPULATE_WRITE);
}

}  // namespace

std::uint8_t* allocateEntryBlock(std::size_t size) {
    auto* block = static_cast<std::uint8_t*>(std::malloc(std::max<std::size_t>(size, 1)));
    if (block != nullptr && size >= kReadiedLength) {
        readyForFilling(block, size);
    }
    return block;
}
