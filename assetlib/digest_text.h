// The library's one digest text, shared by every digest it computes, and the
// two error texts handed out in its place.
#pragma once

#include "md5.h"
#include "tessork.h"

inline constexpr const char* kOpenErrorText = TESSORK_OPEN_ERROR;
inline constexpr const char* kHeadSetErrorText = TESSORK_HEAD_SET_ERROR;

// Writes digest into the digest text as 32 lower-case hexadecimal characters
// and a terminating zero, and returns the text's address (always the same).
const char* publishDigestText(const Md5Digest& digest);
