/*
 * Sorts the arguments in one pass from left to right. The result keeps pointers into the argument
 * strings, so these must outlive it. Wrong usage is reported here, which leaves the caller only to
 * stop.
 */
#include "command_line.h"

#include <cstring>

#include "commands.h"
#include "name_escape.h"

std::optional<CommandLine> parseCommandLine(std::span<char* const> arguments,
                                            AcceptedOptions accepted) {
    CommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const char* argument = arguments[i];
        // The flag comes first, so that after "--" even "-C" is an operand. An empty argument is
        // one too, since its first byte is the terminating zero.
        if (optionsEnded || argument[0] != '-' || std::strcmp(argument, "-") == 0) {
            line.operands.push_back(argument);
        } else if (std::strcmp(argument, "--") == 0) {
            optionsEnded = true;
        } else if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) {
            line.help = true;
        } else if (accepted.verify && std::strcmp(argument, "--verify") == 0) {
            line.verify = true;
        } else if (accepted.folder && std::strcmp(argument, "-C") == 0) {
            if (++i == arguments.size()) {
                reportUsageError("-C needs a folder");
                return std::nullopt;
            }
            line.folder = arguments[i];
        } else {
            reportUsageError("unknown option '%s'", escapedName(argument).c_str());
            return std::nullopt;
        }
    }
    return line;
}
