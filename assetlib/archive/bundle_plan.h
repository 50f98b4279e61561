// What a bundle will hold, decided before anything is written: the names
// taken from a packer's name list and the size of every input file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "assetlib/archive/xq_format.h"

struct PackedInput {
    char path[xq::kMaxNameLength + 1];  // also the entry's name
    std::size_t nameLength;
    std::uint32_t size;
};

struct BundlePlan {
    std::size_t count = 0;
    std::array<PackedInput, xq::kMaxEntries> inputs;
};

// The outcome of planning or packing: a TESSORK_PACK_ result and, for an
// input that failed, its index in the plan and whether it changed while it
// was read; for an output that failed, the errno value of the step that
// failed.
struct PackReport {
    int result;
    std::size_t failedInput = 0;
    int systemError = 0;
    bool inputChanged = false;
};

// Which names a packer takes.
enum class NameRule {
    // Any name the format allows: PackMOXI's names, byte for byte.
    AnyName,
    // Only names that an extracting reader writes, each once: those of
    // PackFilesXQ and of the tessork command, whose archives are unpacked.
    Extractable,
};

// Plans the bundle of the first count names of nameList (names joined by
// "|", names past the end of the list empty; a null list is empty): checks
// count, then the name lengths, then the names against rule, then that every
// input opens as a regular file whose size fits, with every offset within
// 32 bits.
PackReport planBundle(const char* nameList, std::int32_t count, NameRule rule, BundlePlan& plan);
