// The names of files written beside their destination before they are given
// its name: "PREFIX.tessork-PID-N", with PREFIX the destination's path (or
// nothing, for a file staged in a folder on its own), PID the writing
// process and N a count of the process's own. A file of such a name whose
// process has ended is a leftover, which the next writer into the folder
// removes; every other name is left alone.
#pragma once

#include <span>

// Writes the next temporary name of process for prefix into name; false when
// it does not fit.
bool nextTemporaryName(std::span<char> name, const char* prefix, long process);

// The process id in fileName when it has exactly the form of a temporary
// name, or 0 for any other name.
long processOfTemporaryName(const char* fileName);
