/*
 * Turns the program's arguments into one CommandLine, and holds the help and version texts.
 * parseCommandLine walks the arguments once: words starting with "--" are looked up in the
 * kOptions table, whose rows write into the CommandLine, and other words are gathered as operands.
 * Operands are judged by withOperands after the walk, when the action is settled. A mistake ends
 * the parse with a CommandLine from refusal, which carries the Refuse action and the error text.
 */
#include "shell/program/command_line.h"

#include <charconv>
#include <span>
#include <string_view>

#include "shell/program/language_choice.h"

namespace {

// Where the player's files are, as --help names them.
#if defined(_WIN32)
constexpr const char* kSettingsFileText = "%APPDATA%\\Calvex\\calvex.conf";
constexpr const char* kRecordsFileText = "%APPDATA%\\Calvex\\records.tsv";
constexpr const char* kReplaysFolderText = "%APPDATA%\\Calvex\\replays\\";
#else
// Only usageText reads these texts. The settings file itself is found through settingsFilePath, so
// moving it means changing both places.
constexpr const char* kSettingsFileText = "~/.config/calvex/calvex.conf";
constexpr const char* kRecordsFileText = "~/.local/share/calvex/records.tsv";
constexpr const char* kReplaysFolderText = "~/.local/share/calvex/replays/";
#endif

// The largest window side taken: the largest texture and viewport side
// that current OpenGL drivers offer, and well within what the window
// systems' size messages carry.
constexpr int kLargestWindowSide = 16384;

// One row of kOptions. A valueForm that is not empty is also what makes parseCommandLine take a
// value for the option, so a flag has to leave it empty.
struct OptionSpec {
    std::string_view name;
    // The form of the option's value, for refusals; empty for a flag.
    std::string_view valueForm;
    // Records the option in the command line (value is empty for a flag);
    // false when the value does not have the option's form.
    bool (*apply)(CommandLine& commandLine, std::string_view value);
};

// A whole decimal number from 1 to kLargestWindowSide.
std::optional<int> windowSide(std::string_view digits) {
    int side = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), side);
    // from_chars stops at the first character that is no digit, so "800px" parses as 800 with the
    // end short of the text and is refused here. An empty text or a number too large for int sets
    // the error, and "-5" parses but falls below 1.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.starts_with('+') ||
        side < 1 || side > kLargestWindowSide) {
        return std::nullopt;
    }
    return side;
}

// Splits at the first small "x": "800x600" gives 800 and 600, while "800x600x2" leaves "600x2" as
// the height, which windowSide refuses. Both sides are checked before either is stored.
bool applyWindowSize(CommandLine& line, std::string_view size) {
    const std::size_t times = size.find('x');
    if (times == std::string_view::npos) {
        return false;
    }
    const std::optional<int> width = windowSide(size.substr(0, times));
    const std::optional<int> height = windowSide(size.substr(times + 1));
    if (!width || !height) {
        return false;
    }
    line.options.window.width = *width;
    line.options.window.height = *height;
    return true;
}

// The rows that choose an action all set the same field, so the last one given wins: "--help
// --version" prints the version. Options with values behave alike, a later "--data" replacing an
// earlier one.
constexpr OptionSpec kOptions[] = {
    {"--data", "PATH",
     [](CommandLine& line, std::string_view path) {
         line.options.dataPath = std::string(path);
         return true;
     }},
    {"--fullscreen", "",
     [](CommandLine& line, std::string_view) {
         line.options.window.fullscreen = true;
         return true;
     }},
    {"--help", "",
     [](CommandLine& line, std::string_view) {
         line.action = CommandLine::Action::ShowHelp;
         return true;
     }},
    {"--lang", "zh or en",
     [](CommandLine& line, std::string_view code) {
         line.options.language = languageOfCode(code);
         // A code that languageOfCode does not know leaves the language empty, and that emptiness
         // is what refuses the option.
         return line.options.language.has_value();
     }},
    {"--print-settings", "",
     [](CommandLine& line, std::string_view) {
         line.action = CommandLine::Action::PrintSettings;
         return true;
     }},
    {"--records", "",
     [](CommandLine& line, std::string_view) {
         line.action = CommandLine::Action::PrintRecords;
         return true;
     }},
    {"--replay", "FILE",
     [](CommandLine& line, std::string_view file) {
         line.options.replayFile = std::string(file);
         // An empty name, as in "--replay=", is refused. The value stored just before does no
         // harm, because the refusal is built as a new CommandLine.
         return !file.empty();
     }},
    {"--version", "",
     [](CommandLine& line, std::string_view) {
         line.action = CommandLine::Action::ShowVersion;
         return true;
     }},
    {"--verify-replay", "",
     [](CommandLine& line, std::string_view) {
         line.action = CommandLine::Action::VerifyReplays;
         return true;
     }},
    {"--window", "WIDTHxHEIGHT", applyWindowSize},
    {"--write-settings", "",
     [](CommandLine& line, std::string_view) {
         line.action = CommandLine::Action::WriteSettings;
         return true;
     }},
};

// Names match whole and in their exact case, so "--full" does not stand for "--fullscreen". Null
// means no such option.
const OptionSpec* findOption(std::string_view name) {
    for (const OptionSpec& option : kOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// Starts from a fresh CommandLine, so that nothing set by the options before the mistake goes
// along with the refusal.
CommandLine refusal(std::string error) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.error = std::move(error);
    return line;
}

// The files of --verify-replay, which needs one; no other action takes any.
CommandLine withOperands(CommandLine line, std::vector<std::string> operands) {
    // The action is the final one here, so files may stand before the option, as in "FILE
    // --verify-replay". With "--verify-replay FILE --help" the action has become ShowHelp, and
    // FILE is refused as unexpected.
    if (line.action != CommandLine::Action::VerifyReplays) {
        if (!operands.empty()) {
            return refusal("unexpected argument '" + operands.front() + "'");
        }
        return line;
    }
    if (operands.empty()) {
        return refusal("option '--verify-replay' needs at least one replay file");
    }
    line.replayFiles = std::move(operands);
    return line;
}

}  // namespace

// Takes the arguments without the program's name, as main passes them. A count of zero or less
// gives an empty span, and so a CommandLine with its default action.
CommandLine parseCommandLine(int argc, const char* const* argv) {
    const std::span<const char* const> arguments(argv,
                                                 argc > 0 ? static_cast<std::size_t>(argc) : 0);
    CommandLine line;
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        // A word with a single dash, such as "-h", counts as an operand too, and is refused later
        // unless replay files are expected. After a lone "--" everything is an operand, so a file
        // whose name starts with "--" can be given.
        if (optionsEnded || !argument.starts_with("--")) {
            operands.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        // Without an equals sign the position is npos, and substr then yields the whole argument
        // as the name.
        const std::string_view name = argument.substr(0, equals);
        const OptionSpec* option = findOption(name);
        if (option == nullptr) {
            return refusal("unknown option '" + std::string(name) + "'");
        }
        const bool takesValue = !option->valueForm.empty();
        std::string_view value;
        // The sign itself decides, not what follows it: "--fullscreen=" is refused although its
        // value is empty, and "--data=" passes on an empty path instead of taking the next
        // argument.
        if (equals != std::string_view::npos) {
            if (!takesValue) {
                return refusal("option '" + std::string(name) + "' takes no value");
            }
            value = argument.substr(equals + 1);
        } else if (takesValue) {
            if (index + 1 == arguments.size()) {
                return refusal("option '" + std::string(name) + "' needs a value");
            }
            // The next argument is the value whatever it looks like, so "--data --help" names an
            // archive called "--help". Advancing index keeps the loop from reading it again as an
            // option.
            value = arguments[++index];
        }
        if (!option->apply(line, value)) {
            return refusal("option '" + std::string(name) + "' takes " +
                           std::string(option->valueForm) + ", not '" + std::string(value) + "'");
        }
    }
    return withOperands(std::move(line), std::move(operands));
}

// Printed for --help on standard output, and after the error of a refused command line on standard
// error. The options listed here are written by hand, so a new row in kOptions needs its lines
// here as well.
std::string usageText() {
    const std::string options =
        "Usage: calvex [OPTION]...\n"
        "Blokrin, a falling-block puzzle game in 3-D.\n"
        "\n"
        "  --data PATH            read pictures and sounds from the archive PATH\n"
        "  --fullscreen           start in fullscreen\n"
        "  --window WIDTHxHEIGHT  start with a window of that size (default 800x600)\n"
        "  --lang zh|en           speak Chinese or English (default: the settings,\n"
        "                         else the system's language)\n"
        "  --records              print the best games of each mode, in the game's\n"
        "                         language, and exit\n"
        "  --print-settings       print the settings in force, in the settings\n"
        "                         file's form, and exit\n"
        "  --write-settings       add the settings in force to the settings file,\n"
        "                         making it if need be and keeping its own lines,\n"
        "                         and exit\n"
        "  --replay FILE          watch the replay FILE in the window: P pauses, 1 2 3 4\n"
        "                         play at 1x 2x 4x 8x, Escape (or any key after its\n"
        "                         end) quits; nothing is written\n"
        "  --verify-replay FILE...\n"
        "                         play each replay back without a window and say\n"
        "                         whether it reaches the board it stores at every\n"
        "                         lock and the end it stores: OK, or FAILED and\n"
        "                         why; nothing is written\n"
        "  --help                 print this help and exit\n"
        "  --version              print the version and exit\n"
        "\n"
        "F11 or Alt+Enter switches between the window and fullscreen. The picture\n"
        "keeps its proportions in any size of window, with black bars beside it.\n"
        "P or Pause pauses a game, Tab shows or hides the statistics panel; the\n"
        "help screen in the menu lists every key and the gamepad's buttons.\n"
        "In the menu or a paused game, R shows the records and O the settings,\n"
        "where the keys, the panel, the language, the sound and the starting\n"
        "level are chosen and saved at once; Escape closes them. On the records,\n"
        "Up and Down choose a game and Enter watches its replay, with the keys of\n"
        "--replay; Escape, or any key after its end, goes back to the records.\n"
        "\n";
    const std::string files =
        "The keys can be chosen in " + std::string(kSettingsFileText) +
        ",\nand \"classic = on\" under [view] there gives back the game's first look;\n"
        "the best games are kept in " +
        kRecordsFileText + ",\nand every game's replay in " + kReplaysFolderText +
        ", which keeps\nthe replays of the records and those of the last 20 other games.\n\n";
    // The literals on both sides of the platform branch merge into one before the addition, so no
    // plus sign may be missing or added around the directives.
    return options + files +
           "Without --data the game looks for data.xq in the working directory, then\n"
#if defined(_WIN32)
           "in the folder of Calvex.exe.\n"
#else
           "in the program's folder, then in ../share/calvex/ beside that folder.\n"
#endif
           "\n"
           "Exit status: 0 when the game is quit, 1 when it cannot start (or the\n"
           "replay of --replay cannot be read), 2 when the command line is wrong; for\n"
           "--verify-replay, 0 when every replay is OK, 1 otherwise.\n";
}

std::string versionText() {
    // Joined by the compiler, which requires CALVEX_VERSION to be a macro for a string literal.
    return "calvex " CALVEX_VERSION "\n";
}
