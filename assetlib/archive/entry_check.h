// What an entry read again from its archive is checked against: states of
// the digest of the archive after its header, from the verifying pass, at
// three places of the entry: its first byte, halfway and past its last byte.
// A read resumes the digest at the start of each half over the bytes it got
// there, both halves side by side (Md5::updateBeside); the bytes are the ones
// the pass digested when each half comes to the state the pass came to at
// its end, since MD5 over the same bytes before them followed by other bytes
// of the same length gives another digest.
#pragma once

#include <cstdint>

#include "assetlib/digest/md5.h"
#include "assetlib/files/read_only_file.h"

class EntryCheck {
  public:
    // Where the second half of an entry of entrySize bytes begins: a multiple
    // of kStreamBlockLength, so that the pass meets it at the start of a
    // block, and 0 for entries shorter than two blocks.
    static std::uint64_t halfway(std::uint64_t entrySize) {
        return entrySize / 2 / kStreamBlockLength * kStreamBlockLength;
    }

    EntryCheck() = default;
    EntryCheck(const Md5& atStart, const Md5& atHalfway, Md5 atEnd)
        : atStart_(atStart),
          atHalfway_(atHalfway),
          halfwayDigest_(Md5(atHalfway).finish()),
          endDigest_(atEnd.finish()) {}

    // The digests where the two halves begin, to be fed the bytes read.
    Md5 firstHalf() const { return atStart_; }
    Md5 secondHalf() const { return atHalfway_; }

    // Whether the halves, resumed here and fed bytes, come to their ends.
    bool reached(Md5 firstHalf, Md5 secondHalf) const {
        return firstHalf.finish() == halfwayDigest_ && secondHalf.finish() == endDigest_;
    }

  private:
    Md5 atStart_;
    Md5 atHalfway_;
    Md5Digest halfwayDigest_{};
    Md5Digest endDigest_{};
};
