// The tessork command: packs, checks and unpacks XQ archives and prints MD5
// digests, through the exports of libTessork.so.
#include "commands.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char kUsage[] =
    "Usage: tessork COMMAND ARGUMENTS...\n"
    "Packs, checks and unpacks XQ archives, and prints MD5 digests.\n"
    "\n"
    "  tessork pack ARCHIVE FILE...      bundle the files and seal them into ARCHIVE\n"
    "  tessork verify ARCHIVE...         check each archive against its seal\n"
    "  tessork list ARCHIVE              print the size and name of every entry\n"
    "  tessork extract ARCHIVE NAME... [-C DIR]\n"
    "                                    write the named entries below DIR (default .)\n"
    "  tessork md5 [FILE...]             print MD5 digests as md5sum does (- or no\n"
    "                                    FILE: standard input)\n"
    "  tessork --help                    show this help\n"
    "\n"
    "An entry is named by the path its file was packed from: at most 32 bytes,\n"
    "no \"|\". An archive holds at most 255 entries.\n"
    "\n"
    "Exit status: 0 success, 1 failure, 2 wrong usage.\n";

struct Command {
    const char* name;
    int (*run)(Arguments);
};

constexpr Command kCommands[] = {
    {"pack", runPack},       {"verify", runVerify}, {"list", runList},
    {"extract", runExtract}, {"md5", runMd5},
};

}  // namespace

namespace {

void report(const char* format, va_list arguments) {
    std::fputs("tessork: ", stderr);
    std::vfprintf(stderr, format, arguments);
    std::fputc('\n', stderr);
}

}  // namespace

void reportError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    report(format, arguments);
    va_end(arguments);
}

int reportUsageError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    report(format, arguments);
    va_end(arguments);
    std::fputs("Try 'tessork --help' for more information.\n", stderr);
    return kExitUsage;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        return reportUsageError("missing command");
    }
    const char* name = argv[1];
    if (std::strcmp(name, "--help") == 0 || std::strcmp(name, "-h") == 0) {
        std::fputs(kUsage, stdout);
        return kExitSuccess;
    }
    for (const Command& command : kCommands) {
        if (std::strcmp(name, command.name) == 0) {
            return command.run(Arguments(argv + 2, static_cast<std::size_t>(argc - 2)));
        }
    }
    return reportUsageError("unknown command '%s'", name);
}
