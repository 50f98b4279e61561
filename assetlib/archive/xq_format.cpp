// The XQ archive layout and the fixed tables of the format.
//
// An XQ archive, all numbers little-endian, offsets from the start of the file:
//
//   offset 0, 2 bytes     magic "XQ" (0x58 0x51)
//   offset 2, 32 bytes    seal: the MD5 digest text (32 lower-case hex characters)
//                         of bytes 34 to the end, character i increased modulo
//                         256 by kSealAddends[i]
//   offset 34, 1 byte     entry count N, 0 to 255
//   offset 35             directory: N records, in entry order, each
//                           name       1 to 32 bytes, anything but '|' and 0
//                           separator  '|' (0x7c)
//                           size       4 bytes, the entry's length S
//   offset D              entry data: the stored form of each entry, back to
//                         back in directory order; D = 35 + sum(name length + 5),
//                         entry k starts at D + S(0) + ... + S(k-1)
//
// Bytes 34 to the end are the bundle that PackMOXI writes; PackXQ puts the
// magic and the seal in front. Every offset, including the end of the last
// entry, fits in 32 bits.
//
// Stored form of an entry of S bytes: S div 8 groups of 8 bytes, then S mod 8
// tail bytes. Within a group, stored byte p is entry byte kGroupPermutation[p]
// of that group. A tail byte b is stored as kTailSubstitution[b], where
// kTailSubstitution[b] = (167 * b + 91) mod 256, a one-to-one map since 167 is
// odd.
//
// These three tables are part of the file format: every archive ever written
// depends on them, so they never change.
#include "assetlib/archive/xq_format.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace xq {
namespace {

constexpr std::array<std::uint8_t, kSealLength> kSealAddends{
    0x18, 0x8b, 0xa1, 0xcc, 0xac, 0x56, 0x77, 0x9a, 0x93, 0xc1, 0x51, 0xca, 0x20, 0xd6, 0x70, 0x83,
    0x0c, 0x45, 0xc5, 0x19, 0xa1, 0x83, 0xe6, 0x2a, 0x16, 0xfc, 0x4d, 0xa2, 0xc3, 0xe7, 0x87, 0xe5,
};

constexpr std::array<std::uint8_t, kGroupLength> kGroupPermutation{5, 0, 7, 2, 6, 1, 3, 4};

constexpr std::uint8_t substituteTailByte(unsigned byte) {
    return static_cast<std::uint8_t>((167 * byte + 91) % 256);
}

constexpr std::array<std::uint8_t, 256> kTailSubstitution = [] {
    std::array<std::uint8_t, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        table[byte] = substituteTailByte(byte);
    }
    return table;
}();

template <std::size_t N>
constexpr std::array<std::uint8_t, N> inverseOf(const std::array<std::uint8_t, N>& mapping) {
    std::array<std::uint8_t, N> inverse{};
    for (std::size_t i = 0; i < N; ++i) {
        inverse[mapping[i]] = static_cast<std::uint8_t>(i);
    }
    return inverse;
}

// A group permutation as shifts of the group read as one little-endian
// 64-bit word (byte p of the group is bits 8p to 8p+7): the bytes that move by
// the same distance move together, under one mask.
struct WordShifts {
    std::array<int, kGroupLength> distances{};  // in bytes, toward the high end
    std::array<std::uint64_t, kGroupLength> masks{};
    std::size_t count = 0;
};

constexpr WordShifts wordShiftsOf(const GroupSource& source) {
    WordShifts shifts;
    for (std::size_t p = 0; p < kGroupLength; ++p) {
        const int distance = static_cast<int>(p) - static_cast<int>(source[p]);
        std::size_t i = 0;
        while (i < shifts.count && shifts.distances[i] != distance) {
            ++i;
        }
        if (i == shifts.count) {
            shifts.distances[i] = distance;
            ++shifts.count;
        }
        shifts.masks[i] |= std::uint64_t{0xff} << (8 * source[p]);
    }
    return shifts;
}

template <int distance>
std::uint64_t shiftBytes(std::uint64_t word) {
    if constexpr (distance >= 0) {
        return word << (8 * distance);
    } else {
        return word >> (-8 * distance);
    }
}

template <const GroupSource& source>
constexpr WordShifts kShiftsOf = wordShiftsOf(source);

// Permutes each group as one word: a few shifts and masks, all constants.
template <const GroupSource& source>
void permuteGroupsAsWords(std::uint8_t* groups, std::size_t groupCount) {
    static constexpr const WordShifts& kShifts = kShiftsOf<source>;
    for (std::size_t g = 0; g < groupCount; ++g) {
        std::uint8_t* group = groups + g * kGroupLength;
        std::uint64_t word;
        std::memcpy(&word, group, sizeof word);
        word = [word]<std::size_t... i>(std::index_sequence<i...>) {
            return (shiftBytes<kShifts.distances[i]>(word & kShifts.masks[i]) | ...);
        }
        (std::make_index_sequence<kShifts.count>{});
        std::memcpy(group, &word, sizeof word);
    }
}

#if defined(__x86_64__) || defined(__i386__)
using SixteenBytes = std::uint8_t __attribute__((vector_size(16)));

// Two groups through one byte shuffle (SSSE3's pshufb), as a vector of the
// compiler's (GCC and Clang).
template <const GroupSource& source, std::size_t... i>
__attribute__((target("ssse3"))) inline SixteenBytes shuffleTwoGroups(SixteenBytes bytes,
                                                                      std::index_sequence<i...>) {
    return __builtin_shufflevector(bytes, bytes,
                                   i / kGroupLength * kGroupLength + source[i % kGroupLength]...);
}

template <const GroupSource& source>
__attribute__((target("ssse3"))) std::size_t shuffleGroupPairs(std::uint8_t* groups,
                                                               std::size_t groupCount) {
    const std::size_t pairs = groupCount / 2;
    for (std::size_t pair = 0; pair < pairs; ++pair) {
        std::uint8_t* at = groups + pair * sizeof(SixteenBytes);
        SixteenBytes two;
        std::memcpy(&two, at, sizeof two);
        two = shuffleTwoGroups<source>(two, std::make_index_sequence<sizeof two>{});
        std::memcpy(at, &two, sizeof two);
    }
    return pairs * 2;
}

// Permutes the groups two at a time where the processor can, and answers
// how many it did. Every x86 processor of the last fifteen years has SSSE3.
template <const GroupSource& source>
std::size_t shuffleWherePossible(std::uint8_t* groups, std::size_t groupCount) {
    static const bool hasByteShuffle = __builtin_cpu_supports("ssse3");
    return hasByteShuffle ? shuffleGroupPairs<source>(groups, groupCount) : 0;
}
#else
template <const GroupSource& source>
std::size_t shuffleWherePossible(std::uint8_t*, std::size_t) {
    return 0;
}
#endif

// The permutation is a template argument, so that its shuffle, or its shifts
// and masks, are constants: two groups cost one shuffle, or one group a few
// word operations.
template <const GroupSource& source>
void permuteGroups(std::uint8_t* groups, std::size_t groupCount) {
    static_assert(std::endian::native == std::endian::little);
    const std::size_t done = shuffleWherePossible<source>(groups, groupCount);
    permuteGroupsAsWords<source>(groups + done * kGroupLength, groupCount - done);
}

constexpr GroupSource kGroupRestoration = inverseOf(kGroupPermutation);

}  // namespace

constexpr EntryCoding kStoreCoding{kGroupPermutation, kTailSubstitution,
                                   &permuteGroups<kGroupPermutation>};
constexpr EntryCoding kRestoreCoding{kGroupRestoration, inverseOf(kTailSubstitution),
                                     &permuteGroups<kGroupRestoration>};

Seal sealDigestText(const char* digestText) {
    Seal seal;
    for (std::size_t i = 0; i < kSealLength; ++i) {
        seal[i] =
            static_cast<std::uint8_t>(static_cast<std::uint8_t>(digestText[i]) + kSealAddends[i]);
    }
    return seal;
}

void recodeEntryPiece(const EntryCoding& coding, std::span<std::uint8_t> piece,
                      std::uint64_t pieceStart, std::uint64_t entrySize) {
    const std::uint64_t tailStart = entrySize - entrySize % kGroupLength;
    const std::uint64_t groupsLeft = pieceStart < tailStart ? tailStart - pieceStart : 0;
    const auto groupBytes = static_cast<std::size_t>(
        std::min<std::uint64_t>(piece.size() - piece.size() % kGroupLength, groupsLeft));
    coding.recodeGroups(piece.data(), groupBytes / kGroupLength);
    for (std::uint8_t& byte : piece.subspan(groupBytes)) {
        byte = coding.tailMap[byte];
    }
}

}  // namespace xq
