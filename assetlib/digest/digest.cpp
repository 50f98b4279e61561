// The digest family: MDFile and MDFileH, the MD5 digest of a file (or of what
// follows its header) as hexadecimal text.
#include "tessork.h"

#include <cstdint>
#include "assetlib/digest/digest_text.h"
#include "assetlib/digest/file_digest.h"

const char* MDFile(const char* path) {
    return MDFileH(path, 0);
}

const char* MDFileH(const char* path, std::uint32_t headerLength) {
    ReadOnlyFile file(path);
    if (!file.isOpen()) {
        return kOpenErrorText;
    }
    const std::optional<std::uint64_t> skipped = file.skip(headerLength);
    if (!skipped) {
        return kOpenErrorText;
    }
    if (*skipped < headerLength) {
        return kHeadSetErrorText;
    }
    const std::optional<Md5Digest> digest = digestToEnd(file);
    if (!digest) {
        return kOpenErrorText;
    }
    return publishDigestText(*digest);
}
