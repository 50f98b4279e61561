// The arguments of one subcommand sorted into options and operands, the way
// the usual tools read them: "--help" anywhere, "-C DIR" where the command
// takes a folder, "--verify" where it may check the seal first, "--" ends
// the options, and "-" alone is an operand.
#pragma once

#include <optional>
#include <span>
#include <vector>

// The options a command takes beside --help.
struct AcceptedOptions {
    bool folder = false;  // -C DIR
    bool verify = false;  // --verify
};

struct CommandLine {
    std::vector<const char*> operands;
    const char* folder = nullptr;  // -C
    bool verify = false;
    bool help = false;
};

// Nothing, after reporting the wrong usage, for an option the command does
// not take or a -C without its folder.
std::optional<CommandLine> parseCommandLine(std::span<char* const> arguments,
                                            AcceptedOptions accepted);
