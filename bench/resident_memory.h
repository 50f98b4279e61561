// The resident memory of this process as Linux counts it, to measure what a
// piece of work holds at its peak: reset the peak, do the work, read it.
#pragma once

#include <cstdint>

// The resident bytes now (VmRSS).
std::uint64_t residentBytes();

// The most resident bytes since the last resetPeakResident (VmHWM).
std::uint64_t peakResidentBytes();

// Lowers the peak to what is resident now; false where the kernel does not
// let it be reset.
bool resetPeakResident();
