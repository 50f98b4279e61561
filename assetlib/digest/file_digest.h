// Digesting what remains of an open file.
#pragma once

#include <optional>

#include "assetlib/digest/md5.h"
#include "assetlib/files/read_only_file.h"

// The MD5 digest of the file from its current position to its end, read in
// blocks; nothing when a read fails before the end.
std::optional<Md5Digest> digestToEnd(ReadOnlyFile& file);
