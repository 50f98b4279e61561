// The arguments of one subcommand sorted into options and operands, the way
// the usual tools read them: "--help" anywhere, "-C DIR" where the command
// takes a folder, "--" ends the options, and "-" alone is an operand.
#pragma once

#include <optional>
#include <span>
#include <vector>

struct CommandLine {
    std::vector<const char*> operands;
    const char* folder = nullptr;  // -C
    bool help = false;
};

// Nothing, after reporting the wrong usage, for an unknown option or a -C
// without its folder.
std::optional<CommandLine> parseCommandLine(std::span<char* const> arguments, bool takesFolder);
