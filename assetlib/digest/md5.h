// The MD5 message digest of RFC 1321, fed in pieces of any length.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

using Md5Digest = std::array<std::uint8_t, 16>;

class Md5 {
  public:
    // Adds bytes to the message; pieces may have any length, including 0.
    void update(std::span<const std::uint8_t> bytes);

    // As update(bytes) and other.update(otherBytes), digesting the blocks of
    // the two messages side by side, which takes little longer than either
    // alone: a message's steps wait for one another, the two messages' not.
    void updateBeside(std::span<const std::uint8_t> bytes, Md5& other,
                      std::span<const std::uint8_t> otherBytes);

    // Pads the message, appends its bit count and returns the 16 digest bytes
    // in the order RFC 1321 outputs them. The context is spent afterwards.
    Md5Digest finish();

  private:
    static constexpr std::size_t kBlockLength = 64;

    void processBlocks(const std::uint8_t* blocks, std::size_t blockCount);

    // Tops up a pending part of a block from bytes and digests it once it is
    // whole; the bytes left over.
    std::span<const std::uint8_t> fillPending(std::span<const std::uint8_t> bytes);

    // Digests the whole blocks of bytes, with nothing pending before them,
    // and keeps the rest pending.
    void digestBlocks(std::span<const std::uint8_t> bytes);

    std::array<std::uint32_t, 4> state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::uint64_t messageLength_ = 0;
    std::array<std::uint8_t, kBlockLength> pending_{};
    std::size_t pendingLength_ = 0;
};
