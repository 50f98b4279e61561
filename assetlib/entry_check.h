// What an entry read again from its archive is checked against: the digest
// of the archive after its header as it stood at the entry's first byte, and
// the digest it came to past the entry's last byte, both from the verifying
// pass. A read resumes the first over the bytes it got: they are the bytes
// the pass digested when it comes to the second, since MD5 over the same
// bytes before them followed by other bytes of the same length gives another
// digest.
#pragma once

#include "md5.h"

class EntryCheck {
  public:
    EntryCheck() = default;
    EntryCheck(const Md5& atStart, Md5 atEnd) : atStart_(atStart), atEnd_(atEnd.finish()) {}

    // The digest where the entry begins, to be fed the bytes read.
    Md5 resume() const { return atStart_; }

    // Whether digest, resumed here and fed bytes, comes to the entry's end.
    bool reached(Md5 digest) const { return digest.finish() == atEnd_; }

  private:
    Md5 atStart_;
    Md5Digest atEnd_{};
};
