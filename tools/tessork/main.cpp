// The tessork command: packs, checks and unpacks XQ archives and prints MD5
// digests.
#include <cerrno>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "command_line.h"
#include "commands.h"
#include "name_escape.h"

namespace {

constexpr const char kUsage[] =
    "Usage: tessork COMMAND ARGUMENTS...\n"
    "Packs, checks and unpacks XQ archives, and prints MD5 digests.\n"
    "\n"
    "  tessork pack ARCHIVE FILE...      pack the files into the sealed ARCHIVE\n"
    "  tessork verify ARCHIVE...         check each archive against its seal\n"
    "  tessork list [--verify] ARCHIVE   print the size and name of every entry, from\n"
    "                                    the directory alone, not verified (--verify:\n"
    "                                    check the seal first)\n"
    "  tessork extract ARCHIVE [NAME...] [-C DIR]\n"
    "                                    write the named entries (all without NAME)\n"
    "                                    below DIR (default .)\n"
    "  tessork md5 [FILE...]             print MD5 digests as md5sum does (- or no\n"
    "                                    FILE: standard input)\n"
    "  tessork COMMAND --help            show the help of one command\n"
    "  tessork --help                    show this help\n"
    "  tessork --version                 show the version\n"
    "\n"
    "An entry is named by the path its file was packed from: a relative path of\n"
    "at most 32 bytes without \"|\", \"\\\", \"..\" or \".\" components. An archive\n"
    "holds at most 255 entries. \"--\" ends the options. Names are printed with\n"
    "the bytes that do not print in the locale's encoding escaped, as ls -b does.\n"
    "\n"
    "Exit status: 0 success, 1 failure, 2 wrong usage.\n";

// One row of the table that runCommand searches: options tells parseCommandLine what to accept,
// and usage is what the command's --help prints.
struct Command {
    const char* name;
    int (*run)(const CommandLine&);
    AcceptedOptions options;
    const char* usage;
};

// A new subcommand needs only its run function and a row here, besides its line in kUsage. Empty
// options make the parser refuse both -C and --verify, so "tessork pack -C out" ends as an unknown
// option with status 2.
constexpr Command kCommands[] = {
    {"pack",
     runPack,
     {},
     "Usage: tessork pack ARCHIVE FILE...\n"
     "Packs the files into ARCHIVE in one pass and seals it. Each FILE is also\n"
     "the name of its entry, and may be given once. A file that changes while\n"
     "it is read is refused. ARCHIVE is replaced only once the new one is\n"
     "complete, keeping its permissions; a symbolic link is followed.\n"},
    {"verify",
     runVerify,
     {},
     "Usage: tessork verify ARCHIVE...\n"
     "Checks each archive against its seal and prints \"ARCHIVE: OK\" or\n"
     "\"ARCHIVE: FAILED\", as md5sum -c does. Exit status 1 when any failed.\n"},
    {"list",
     runList,
     {.verify = true},
     "Usage: tessork list [--verify] ARCHIVE\n"
     "Prints the size and name of every entry, in order, from the header and\n"
     "the directory of ARCHIVE alone, as unzip -l does: the archive is\n"
     "not verified. Entries damaged after packing are listed all the same;\n"
     "only a directory that does not fit the file is refused.\n"
     "\n"
     "  --verify    check ARCHIVE against its seal first, as tessork verify\n"
     "              does, reading all of it, and list nothing unless it matches\n"},
    {"extract",
     runExtract,
     {.folder = true},
     "Usage: tessork extract ARCHIVE [NAME...] [-C DIR]\n"
     "Verifies ARCHIVE and writes the named entries, or all of them when no\n"
     "NAME is given, below DIR (default .). Nothing is written, and a missing\n"
     "DIR is not made, unless the archive matches its seal; each file replaces\n"
     "the old one only once it is complete. Names that lead out of DIR are\n"
     "refused; the other entries are written all the same.\n"},
    {"md5",
     runMd5,
     {},
     "Usage: tessork md5 [FILE...]\n"
     "Prints the MD5 digest of each FILE (- or none: standard input) in the\n"
     "format md5sum writes, which \"md5sum -c\" reads. Any file that can be\n"
     "read is digested, a FIFO or a device too.\n"},
};

// Takes a va_list so that both variadic functions below can share it. They start and end the list;
// vfprintf uses it up, so it cannot be read a second time here.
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

// Returns the status so that a command can report and leave in one return statement. The list is
// formatted by report, because a variadic function cannot hand its arguments on to reportError.
int reportUsageError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    report(format, arguments);
    va_end(arguments);
    std::fputs("Try 'tessork --help' for more information.\n", stderr);
    return kExitUsage;
}

// The path goes in as an argument and never as the format, so a "%" in it is printed as it is.
void reportInvalidArchive(const char* path) {
    reportError("%s: not a valid XQ archive (missing, unreadable, damaged or not sealed)",
                escapedName(path).c_str());
}

namespace {

// The status of the command whose arguments follow the program's name.
int runCommand(int argc, char** argv) {
    // Guards argv[1], and keeps argc - 2 below from going negative before its cast to an unsigned
    // size.
    if (argc < 2) {
        return reportUsageError("missing command");
    }
    const char* name = argv[1];
    const bool help = std::strcmp(name, "--help") == 0 || std::strcmp(name, "-h") == 0;
    const bool version = std::strcmp(name, "--version") == 0;
    // The global options stand alone: "tessork --help pack" is wrong usage, while "tessork pack
    // --help" shows the help of pack. The name needs no escaping here, as it is one of three fixed
    // strings.
    if ((help || version) && argc > 2) {
        return reportUsageError("%s takes no arguments", name);
    }
    if (help) {
        std::fputs(kUsage, stdout);
        return kExitSuccess;
    }
    if (version) {
        // The two literals are joined at compile time, so TESSORK_VERSION has to be defined as a
        // string literal.
        std::puts("tessork " TESSORK_VERSION);
        return kExitSuccess;
    }
    for (const Command& command : kCommands) {
        if (std::strcmp(name, command.name) != 0) {
            continue;
        }
        // Skips the program and the command name: for "tessork list a.xq" argc is 3 and the span
        // holds just "a.xq".
        const std::optional<CommandLine> line = parseCommandLine(
            std::span(argv + 2, static_cast<std::size_t>(argc - 2)), command.options);
        // The parser has already told the user what was wrong.
        if (!line) {
            return kExitUsage;
        }
        // Comes before run, so that help is shown without the operands the command would insist
        // on. A wrong option on the same line still wins, because parsing has failed by then.
        if (line->help) {
            std::fputs(command.usage, stdout);
            return kExitSuccess;
        }
        return command.run(*line);
    }
    // Unlike the options above, this name can hold any byte, so it is escaped before it reaches
    // the terminal.
    return reportUsageError("unknown command '%s'", escapedName(name).c_str());
}

// status, unless what was printed did not all reach standard output (a full
// disk, a failing device): then the failure, said on standard error, so that
// a redirected listing or digest file is never cut short behind a success.
int checkedOutput(int status) {
    // Cleared so that a value left by some earlier call is not taken for the cause of a write
    // error.
    errno = 0;
    // Both tests are needed: fflush fails when the text still buffered cannot be written, while
    // ferror remembers a write that failed earlier, when the buffer filled up during a long
    // listing.
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return status;
    }
    // An error remembered from an earlier write can come with a flush that succeeds, which leaves
    // errno at 0 and no cause to name.
    if (errno != 0) {
        reportError("write error: %s", std::generic_category().message(errno).c_str());
    } else {
        reportError("write error");
    }
    // Replaces whatever status the command gave, so even wrong usage (2) becomes 1 when the output
    // failed.
    return kExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
    // The user's character encoding, to tell printable names from others.
    // NOLINTNEXTLINE(concurrency-mt-unsafe): set once, before any thread starts.
    std::setlocale(LC_CTYPE, "");
    // The command runs to its end before checkedOutput is entered, so the flush covers all that it
    // printed. The locale must be set by then, because escapedName decodes names with it.
    return checkedOutput(runCommand(argc, argv));
}
