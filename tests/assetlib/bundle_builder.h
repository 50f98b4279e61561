// Bundle bytes (the part of an XQ archive after its header) built by hand, to
// make directories that no packer would write.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "test_bytes.h"

// The bytes of a directory record: name, "|", size in 4 little-endian bytes.
Bytes directoryRecord(const std::string& name, std::uint32_t size);

// The parts one after the other.
Bytes concat(std::initializer_list<Bytes> parts);
