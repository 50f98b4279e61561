#include "assetlib/digest/md5.h"

#include <algorithm>
#include <bit>

namespace {

std::uint32_t loadLittleEndian(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// The running state of one message, or of several messages digested side by
// side: element l of every array belongs to message l. Their steps are
// independent, so the processor overlaps them; one message alone waits at
// every step for the one before.
template <std::size_t Lanes>
using LaneWords = std::array<std::uint32_t, Lanes>;

// One step of each round: a = b + ((a + f(b, c, d) + word + constant) <<< shift),
// with f the auxiliary function of the round in RFC 1321, written with fewer
// operations but the same truth table. The parts that do not depend on b, the
// result of the step before, are added first, so that the processor works on
// them while b is still being computed.
struct StepF {
    static std::uint32_t early(std::uint32_t, std::uint32_t) { return 0; }
    static std::uint32_t late(std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        return d ^ (b & (c ^ d));
    }
};

// G(b, c, d) = (b & d) | (c & ~d); the two terms share no bit, so they may be
// added instead, and c & ~d is ready before b.
struct StepG {
    static std::uint32_t early(std::uint32_t c, std::uint32_t d) { return c & ~d; }
    static std::uint32_t late(std::uint32_t b, std::uint32_t, std::uint32_t d) { return b & d; }
};

struct StepH {
    static std::uint32_t early(std::uint32_t, std::uint32_t) { return 0; }
    static std::uint32_t late(std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        return b ^ (c ^ d);
    }
};

struct StepI {
    static std::uint32_t early(std::uint32_t, std::uint32_t) { return 0; }
    static std::uint32_t late(std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        return c ^ (b | ~d);
    }
};

// The 16 words of the block of each message.
template <std::size_t Lanes>
using BlockWords = std::array<std::array<std::uint32_t, 16>, Lanes>;

template <class Round, std::size_t Lanes>
inline void step(LaneWords<Lanes>& a, const LaneWords<Lanes>& b, const LaneWords<Lanes>& c,
                 const LaneWords<Lanes>& d, const BlockWords<Lanes>& x, int word,
                 std::uint32_t constant, int shift) {
    for (std::size_t l = 0; l < Lanes; ++l) {
        a[l] += x[l][word] + constant + Round::early(c[l], d[l]);
        a[l] += Round::late(b[l], c[l], d[l]);
        a[l] = b[l] + std::rotl(a[l], shift);
    }
}

// Digests one block of each message into its state.
template <std::size_t Lanes>
void transform(const std::array<std::array<std::uint32_t, 4>*, Lanes>& states,
               const std::array<const std::uint8_t*, Lanes>& blocks) {
    BlockWords<Lanes> x;
    LaneWords<Lanes> a, b, c, d;
    for (std::size_t l = 0; l < Lanes; ++l) {
        for (int i = 0; i < 16; ++i) {
            x[l][i] = loadLittleEndian(blocks[l] + 4 * i);
        }
        a[l] = (*states[l])[0];
        b[l] = (*states[l])[1];
        c[l] = (*states[l])[2];
        d[l] = (*states[l])[3];
    }

    step<StepF>(a, b, c, d, x, 0, 0xd76aa478, 7);
    step<StepF>(d, a, b, c, x, 1, 0xe8c7b756, 12);
    step<StepF>(c, d, a, b, x, 2, 0x242070db, 17);
    step<StepF>(b, c, d, a, x, 3, 0xc1bdceee, 22);
    step<StepF>(a, b, c, d, x, 4, 0xf57c0faf, 7);
    step<StepF>(d, a, b, c, x, 5, 0x4787c62a, 12);
    step<StepF>(c, d, a, b, x, 6, 0xa8304613, 17);
    step<StepF>(b, c, d, a, x, 7, 0xfd469501, 22);
    step<StepF>(a, b, c, d, x, 8, 0x698098d8, 7);
    step<StepF>(d, a, b, c, x, 9, 0x8b44f7af, 12);
    step<StepF>(c, d, a, b, x, 10, 0xffff5bb1, 17);
    step<StepF>(b, c, d, a, x, 11, 0x895cd7be, 22);
    step<StepF>(a, b, c, d, x, 12, 0x6b901122, 7);
    step<StepF>(d, a, b, c, x, 13, 0xfd987193, 12);
    step<StepF>(c, d, a, b, x, 14, 0xa679438e, 17);
    step<StepF>(b, c, d, a, x, 15, 0x49b40821, 22);

    step<StepG>(a, b, c, d, x, 1, 0xf61e2562, 5);
    step<StepG>(d, a, b, c, x, 6, 0xc040b340, 9);
    step<StepG>(c, d, a, b, x, 11, 0x265e5a51, 14);
    step<StepG>(b, c, d, a, x, 0, 0xe9b6c7aa, 20);
    step<StepG>(a, b, c, d, x, 5, 0xd62f105d, 5);
    step<StepG>(d, a, b, c, x, 10, 0x02441453, 9);
    step<StepG>(c, d, a, b, x, 15, 0xd8a1e681, 14);
    step<StepG>(b, c, d, a, x, 4, 0xe7d3fbc8, 20);
    step<StepG>(a, b, c, d, x, 9, 0x21e1cde6, 5);
    step<StepG>(d, a, b, c, x, 14, 0xc33707d6, 9);
    step<StepG>(c, d, a, b, x, 3, 0xf4d50d87, 14);
    step<StepG>(b, c, d, a, x, 8, 0x455a14ed, 20);
    step<StepG>(a, b, c, d, x, 13, 0xa9e3e905, 5);
    step<StepG>(d, a, b, c, x, 2, 0xfcefa3f8, 9);
    step<StepG>(c, d, a, b, x, 7, 0x676f02d9, 14);
    step<StepG>(b, c, d, a, x, 12, 0x8d2a4c8a, 20);

    step<StepH>(a, b, c, d, x, 5, 0xfffa3942, 4);
    step<StepH>(d, a, b, c, x, 8, 0x8771f681, 11);
    step<StepH>(c, d, a, b, x, 11, 0x6d9d6122, 16);
    step<StepH>(b, c, d, a, x, 14, 0xfde5380c, 23);
    step<StepH>(a, b, c, d, x, 1, 0xa4beea44, 4);
    step<StepH>(d, a, b, c, x, 4, 0x4bdecfa9, 11);
    step<StepH>(c, d, a, b, x, 7, 0xf6bb4b60, 16);
    step<StepH>(b, c, d, a, x, 10, 0xbebfbc70, 23);
    step<StepH>(a, b, c, d, x, 13, 0x289b7ec6, 4);
    step<StepH>(d, a, b, c, x, 0, 0xeaa127fa, 11);
    step<StepH>(c, d, a, b, x, 3, 0xd4ef3085, 16);
    step<StepH>(b, c, d, a, x, 6, 0x04881d05, 23);
    step<StepH>(a, b, c, d, x, 9, 0xd9d4d039, 4);
    step<StepH>(d, a, b, c, x, 12, 0xe6db99e5, 11);
    step<StepH>(c, d, a, b, x, 15, 0x1fa27cf8, 16);
    step<StepH>(b, c, d, a, x, 2, 0xc4ac5665, 23);

    step<StepI>(a, b, c, d, x, 0, 0xf4292244, 6);
    step<StepI>(d, a, b, c, x, 7, 0x432aff97, 10);
    step<StepI>(c, d, a, b, x, 14, 0xab9423a7, 15);
    step<StepI>(b, c, d, a, x, 5, 0xfc93a039, 21);
    step<StepI>(a, b, c, d, x, 12, 0x655b59c3, 6);
    step<StepI>(d, a, b, c, x, 3, 0x8f0ccc92, 10);
    step<StepI>(c, d, a, b, x, 10, 0xffeff47d, 15);
    step<StepI>(b, c, d, a, x, 1, 0x85845dd1, 21);
    step<StepI>(a, b, c, d, x, 8, 0x6fa87e4f, 6);
    step<StepI>(d, a, b, c, x, 15, 0xfe2ce6e0, 10);
    step<StepI>(c, d, a, b, x, 6, 0xa3014314, 15);
    step<StepI>(b, c, d, a, x, 13, 0x4e0811a1, 21);
    step<StepI>(a, b, c, d, x, 4, 0xf7537e82, 6);
    step<StepI>(d, a, b, c, x, 11, 0xbd3af235, 10);
    step<StepI>(c, d, a, b, x, 2, 0x2ad7d2bb, 15);
    step<StepI>(b, c, d, a, x, 9, 0xeb86d391, 21);

    for (std::size_t l = 0; l < Lanes; ++l) {
        (*states[l])[0] += a[l];
        (*states[l])[1] += b[l];
        (*states[l])[2] += c[l];
        (*states[l])[3] += d[l];
    }
}

}  // namespace

void Md5::processBlocks(const std::uint8_t* blocks, std::size_t blockCount) {
    for (std::size_t i = 0; i < blockCount; ++i) {
        transform<1>({&state_}, {blocks + i * kBlockLength});
    }
}

void Md5::update(std::span<const std::uint8_t> bytes) {
    messageLength_ += bytes.size();
    digestBlocks(fillPending(bytes));
}

void Md5::updateBeside(std::span<const std::uint8_t> bytes, Md5& other,
                       std::span<const std::uint8_t> otherBytes) {
    messageLength_ += bytes.size();
    other.messageLength_ += otherBytes.size();
    bytes = fillPending(bytes);
    otherBytes = other.fillPending(otherBytes);
    const std::size_t pairs = std::min(bytes.size(), otherBytes.size()) / kBlockLength;
    for (std::size_t i = 0; i < pairs; ++i) {
        transform<2>({&state_, &other.state_},
                     {bytes.data() + i * kBlockLength, otherBytes.data() + i * kBlockLength});
    }
    digestBlocks(bytes.subspan(pairs * kBlockLength));
    other.digestBlocks(otherBytes.subspan(pairs * kBlockLength));
}

std::span<const std::uint8_t> Md5::fillPending(std::span<const std::uint8_t> bytes) {
    if (pendingLength_ == 0) {
        return bytes;
    }
    const std::size_t taken = std::min(bytes.size(), kBlockLength - pendingLength_);
    std::copy_n(bytes.begin(), taken, pending_.begin() + pendingLength_);
    pendingLength_ += taken;
    if (pendingLength_ == kBlockLength) {
        processBlocks(pending_.data(), 1);
        pendingLength_ = 0;
    }
    return bytes.subspan(taken);
}

void Md5::digestBlocks(std::span<const std::uint8_t> bytes) {
    const std::size_t wholeBlocks = bytes.size() / kBlockLength;
    processBlocks(bytes.data(), wholeBlocks);
    const auto rest = bytes.subspan(wholeBlocks * kBlockLength);
    std::copy(rest.begin(), rest.end(), pending_.begin() + pendingLength_);
    pendingLength_ += rest.size();
}

Md5Digest Md5::finish() {
    // Padding: one 0x80 byte, zeros up to 56 bytes into a block, then the
    // message length in bits as 64 bits, least significant byte first.
    const std::uint64_t bitCount = messageLength_ * 8;
    std::array<std::uint8_t, 2 * kBlockLength> padding{};
    padding[0] = 0x80;
    const std::size_t paddingLength =
        (pendingLength_ < 56 ? 56 : 56 + kBlockLength) - pendingLength_;
    for (int i = 0; i < 8; ++i) {
        padding[paddingLength + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(bitCount >> (8 * i));
    }
    update(std::span(padding).first(paddingLength + 8));

    Md5Digest digest;
    for (std::size_t i = 0; i < 16; ++i) {
        digest[i] = static_cast<std::uint8_t>(state_[i / 4] >> (8 * (i % 4)));
    }
    return digest;
}
