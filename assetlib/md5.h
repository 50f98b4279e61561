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

    // Pads the message, appends its bit count and returns the 16 digest bytes
    // in the order RFC 1321 outputs them. The context is spent afterwards.
    Md5Digest finish();

  private:
    static constexpr std::size_t kBlockLength = 64;

    void processBlocks(const std::uint8_t* blocks, std::size_t blockCount);

    std::array<std::uint32_t, 4> state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::uint64_t messageLength_ = 0;
    std::array<std::uint8_t, kBlockLength> pending_{};
    std::size_t pendingLength_ = 0;
};
