// The XQ archive format: its layout constants, its limits and the three fixed
// tables that seal the header and scramble the stored entries. The layout is
// written out in xq_format.cpp, beside the tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace xq {

inline constexpr std::array<std::uint8_t, 2> kMagic{'X', 'Q'};
inline constexpr std::size_t kSealLength = 32;
inline constexpr std::size_t kHeaderLength = kMagic.size() + kSealLength;

inline constexpr std::size_t kMaxEntries = 255;
inline constexpr std::size_t kMaxNameLength = 32;
inline constexpr std::uint8_t kNameSeparator = '|';
inline constexpr std::size_t kSizeFieldLength = 4;
inline constexpr std::size_t kCountFieldLength = 1;
inline constexpr std::size_t kMaxDirectoryLength =
    kCountFieldLength + kMaxEntries * (kMaxNameLength + 1 + kSizeFieldLength);

// Offsets in the archive are 32-bit: no entry may end past this one.
inline constexpr std::uint64_t kMaxArchiveOffset = UINT32_MAX;

inline constexpr std::size_t kGroupLength = 8;

using Seal = std::array<std::uint8_t, kSealLength>;

// The sealed form of a digest text of 32 characters, as stored at offset 2.
Seal sealDigestText(const char* digestText);

using GroupSource = std::array<std::uint8_t, kGroupLength>;

// One direction of the entry coding: out[p] = in[groupSource[p]] within each
// group of 8 bytes, and out = tailMap[in] for each tail byte. recodeGroups
// applies groupSource to groupCount whole groups in place, whole groups at a
// time rather than byte by byte.
struct EntryCoding {
    GroupSource groupSource;
    std::array<std::uint8_t, 256> tailMap;
    void (*recodeGroups)(std::uint8_t* groups, std::size_t groupCount);
};

extern const EntryCoding kStoreCoding;    // entry bytes to stored bytes
extern const EntryCoding kRestoreCoding;  // stored bytes back to entry bytes

// Recodes in place a piece of an entry of entrySize bytes. The piece starts at
// byte pieceStart of the entry, a multiple of 8, and ends on a group boundary
// or at the end of the entry.
void recodeEntryPiece(const EntryCoding& coding, std::span<std::uint8_t> piece,
                      std::uint64_t pieceStart, std::uint64_t entrySize);

}  // namespace xq
