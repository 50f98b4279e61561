/*
 * Turns the argument list into a CommandLine by looking each option up in one table and letting
 * its entry write the result. Parsing stops at the first mistake and returns a fresh refusal, so
 * nothing from earlier options survives in it. The usage and version texts are only built here;
 * printing them is left to the caller.
 */
#include "shell/command_line.h"

#include <span>
#include <string_view>

namespace {

struct OptionSpec {
    std::string_view name;
    bool takesValue;
    // Records the option in the command line (value is empty for a flag).
    void (*apply)(CommandLine& commandLine, std::string_view value);
};

// Later options overwrite earlier ones: --help followed by --version ends as ShowVersion. A new
// row also needs its line in usageText.
constexpr OptionSpec kOptions[] = {
    {"--data", true,
     [](CommandLine& line, std::string_view path) { line.options.dataPath = std::string(path); }},
    {"--help", false,
     [](CommandLine& line, std::string_view) { line.action = CommandLine::Action::ShowHelp; }},
    {"--version", false,
     [](CommandLine& line, std::string_view) { line.action = CommandLine::Action::ShowVersion; }},
};

// Names match whole, dashes included, so a shortened option is unknown.
const OptionSpec* findOption(std::string_view name) {
    for (const OptionSpec& option : kOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

CommandLine refusal(std::string error) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.error = std::move(error);
    return line;
}

}  // namespace

// argv must begin at the first real argument: a program name without leading dashes would be
// refused as unexpected.
CommandLine parseCommandLine(int argc, const char* const* argv) {
    const std::span<const char* const> arguments(argv,
                                                 argc > 0 ? static_cast<std::size_t>(argc) : 0);
    CommandLine line;
    bool optionsEnded = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        // A bare -- is accepted once, but whatever follows it is refused, since no positional
        // arguments exist.
        if (optionsEnded || !argument.starts_with("--")) {
            return refusal("unexpected argument '" + std::string(argument) + "'");
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const OptionSpec* option = findOption(name);
        if (option == nullptr) {
            return refusal("unknown option '" + std::string(name) + "'");
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            if (!option->takesValue) {
                return refusal("option '" + std::string(name) + "' takes no value");
            }
            // Splits at the first '=' only: --data=a=b gives a=b, and --data= gives an empty
            // value.
            value = argument.substr(equals + 1);
        } else if (option->takesValue) {
            if (index + 1 == arguments.size()) {
                return refusal("option '" + std::string(name) + "' needs a value");
            }
            // Takes the next argument even if it starts with dashes, and steps past it so the loop
            // does not read it as an option.
            value = arguments[++index];
        }
        option->apply(line, value);
    }
    return line;
}

std::string usageText() {
    return "Usage: calvex [OPTION]...\n"
           "Blokrin, a falling-block puzzle game in 3-D.\n"
           "\n"
           "  --data PATH  read the game's pictures and sounds from the archive PATH\n"
           "  --help       print this help and exit\n"
           "  --version    print the version and exit\n"
           "\n"
           "Without --data the game looks for data.xq in the working directory, then\n"
           "in the program's folder, then in ../share/calvex/ beside that folder.\n"
           "\n"
           "Exit status: 0 when the game is quit, 1 when it cannot start, 2 when the\n"
           "command line is wrong.\n";
}

std::string versionText() {
    // CALVEX_VERSION must expand to a string literal, as it is joined to its neighbours at compile
    // time.
    return "calvex " CALVEX_VERSION "\n";
}
