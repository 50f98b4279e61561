// The library's one digest text, shared by every digest it computes, and the
// two error texts handed out in its place.
#pragma once

#include <array>

#include "assetlib/digest/md5.h"
#include "tessork.h"

inline constexpr const char* kOpenErrorText = TESSORK_OPEN_ERROR;
inline constexpr const char* kHeadSetErrorText = TESSORK_HEAD_SET_ERROR;

// A digest as 32 lower-case hexadecimal characters and a terminating zero.
using DigestText = std::array<char, 2 * std::tuple_size_v<Md5Digest> + 1>;

// The text of digest, in the caller's own storage: what the library compares
// against, since the shared text may be overwritten by another thread.
DigestText formatDigestText(const Md5Digest& digest);

// Writes the text of digest into the shared digest text and returns the
// text's address (always the same). Every character is stored atomically, so
// that calls on several threads do not race; the text then holds one of
// their digests or a mix, which is why nothing inside the library reads it.
const char* publishDigestText(const Md5Digest& digest);
