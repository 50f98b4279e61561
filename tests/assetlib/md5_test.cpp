#include "assetlib/digest/md5.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

TEST(Md5, FeedingInPiecesGivesTheDigestOfTheWhole) {
    std::vector<std::uint8_t> message(1000);
    std::iota(message.begin(), message.end(), 0);
    Md5 whole;
    whole.update(message);
    const Md5Digest expected = whole.finish();
    // MD5 works on 64-byte blocks, so the sizes lie below, at and above one block; 999 leaves a
    // last piece of one byte.
    for (const std::size_t piece : {1u, 3u, 55u, 63u, 64u, 65u, 127u, 999u}) {
        SCOPED_TRACE(piece);
        Md5 md5;
        for (std::size_t start = 0; start < message.size(); start += piece) {
            md5.update(std::span(message).subspan(start, std::min(piece, message.size() - start)));
        }
        // An empty update must leave the digest unchanged.
        md5.update({});
        EXPECT_EQ(md5.finish(), expected);
    }
}

// Two messages digested side by side, each after a start of its own digested
// alone (so that either may have part of a block pending), in pieces of the
// given lengths for each; the shorter one's last pieces are empty.
struct SideBySide {
    std::size_t firstStart, secondStart;
    std::size_t firstPiece, secondPiece;
};

TEST(Md5, TwoMessagesSideBySideGiveTheDigestsOfEachAlone) {
    std::vector<std::uint8_t> first(3000), second(2500);
    std::iota(first.begin(), first.end(), 0);
    std::iota(second.begin(), second.end(), 100);
    const auto digestOf = [](const std::vector<std::uint8_t>& message) {
        Md5 md5;
        md5.update(message);
        return md5.finish();
    };
    for (const SideBySide& split :
         {SideBySide{0, 0, 64, 64}, SideBySide{0, 0, 640, 128}, SideBySide{5, 63, 200, 200},
          SideBySide{64, 1, 1, 700}, SideBySide{17, 17, 3000, 3000}, SideBySide{3, 0, 1000, 999}}) {
        SCOPED_TRACE(testing::Message() << split.firstStart << " " << split.secondStart << " "
                                        << split.firstPiece << " " << split.secondPiece);
        Md5 one, other;
        one.update(std::span(first).first(split.firstStart));
        other.update(std::span(second).first(split.secondStart));
        for (std::size_t a = split.firstStart, b = split.secondStart;
             a < first.size() || b < second.size();) {
            const std::size_t aLength = std::min(split.firstPiece, first.size() - a);
            const std::size_t bLength = std::min(split.secondPiece, second.size() - b);
            one.updateBeside(std::span(first).subspan(a, aLength), other,
                             std::span(second).subspan(b, bLength));
            a += aLength;
            b += bLength;
        }
        EXPECT_EQ(one.finish(), digestOf(first));
        EXPECT_EQ(other.finish(), digestOf(second));
    }
}

TEST(Md5, TheDigestOfAbcIsTheOneOfRfc1321) {
    const std::uint8_t abc[] = {'a', 'b', 'c'};
    Md5 md5;
    md5.update(abc);
    const Md5Digest expected{0x90, 0x01, 0x50, 0x98, 0x3c, 0xd2, 0x4f, 0xb0,
                             0xd6, 0x96, 0x3f, 0x7d, 0x28, 0xe1, 0x7f, 0x72};
    EXPECT_EQ(md5.finish(), expected);
}

}  // namespace
