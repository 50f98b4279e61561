// The subcommands of the tessork tool. Each takes its command line and
// returns the process exit status.
#pragma once

struct CommandLine;

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

int runPack(const CommandLine& line);
int runVerify(const CommandLine& line);
int runList(const CommandLine& line);
int runExtract(const CommandLine& line);
int runMd5(const CommandLine& line);

// Writes "tessork: " and the formatted message to standard error.
void reportError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// As reportError, followed by a pointer to --help; returns kExitUsage.
int reportUsageError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Reports on standard error that path is no valid archive.
void reportInvalidArchive(const char* path);
