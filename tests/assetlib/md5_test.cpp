/*
 * Checks that Md5 gives the same digest however the input is split across update calls, and that
 * it matches a published one.
 */
#include "assetlib/md5.h"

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

TEST(Md5, TheDigestOfAbcIsTheOneOfRfc1321) {
    const std::uint8_t abc[] = {'a', 'b', 'c'};
    Md5 md5;
    md5.update(abc);
    const Md5Digest expected{0x90, 0x01, 0x50, 0x98, 0x3c, 0xd2, 0x4f, 0xb0,
                             0xd6, 0x96, 0x3f, 0x7d, 0x28, 0xe1, 0x7f, 0x72};
    EXPECT_EQ(md5.finish(), expected);
}

}  // namespace
