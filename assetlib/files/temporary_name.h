// The names of files written beside their destination before they are given
// its name: "PREFIX.tessork-PID-N", with PREFIX the destination's path (or
// nothing, for a file staged in a folder on its own), PID the writing
// process and N a fresh random number, so that nobody can plant a file or a
// link at a name before the writer takes it. A file of such a name whose
// process has ended is a leftover, which the next writer into the folder
// removes; every other name is left alone. Windows paths are wide, so each
// function has a form for wchar_t too.
#pragma once

#include <span>

// Writes a new temporary name of process for prefix into name; false when
// it does not fit.
bool nextTemporaryName(std::span<char> name, const char* prefix, long process);
bool nextTemporaryName(std::span<wchar_t> name, const wchar_t* prefix, long process);

// The process id in fileName when it has exactly the form of a temporary
// name, or 0 for any other name.
long processOfTemporaryName(const char* fileName);
long processOfTemporaryName(const wchar_t* fileName);
