/*
 * Streams an open file's remaining bytes through one fixed buffer into an MD5 context.
 */
#include "assetlib/digest/file_digest.h"

#include <array>

std::optional<Md5Digest> digestToEnd(ReadOnlyFile& file) {
    std::array<std::uint8_t, kStreamBlockLength> block;
    Md5 md5;
    for (;;) {
        const std::optional<std::size_t> got = file.read(block);
        if (!got) {
            return std::nullopt;
        }
        md5.update(std::span(block).first(*got));
        // Only a short read ends the loop, so a remainder of exactly two blocks takes a third
        // read, of 0 bytes.
        if (*got < block.size()) {
            return md5.finish();
        }
    }
}
