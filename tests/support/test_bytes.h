// The byte strings that the Tessork tests, fuzz seeds and benchmarks build.
#pragma once

#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
