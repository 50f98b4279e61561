// The subcommands of the tessork tool. Each takes the arguments after its
// name and returns the process exit status.
#pragma once

#include <span>

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

using Arguments = std::span<char* const>;

int runPack(Arguments arguments);
int runVerify(Arguments arguments);
int runList(Arguments arguments);
int runExtract(Arguments arguments);
int runMd5(Arguments arguments);

// Writes "tessork: " and the formatted message to standard error.
void reportError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// As reportError, followed by a pointer to --help; returns kExitUsage.
int reportUsageError(const char* format, ...) __attribute__((format(printf, 1, 2)));
