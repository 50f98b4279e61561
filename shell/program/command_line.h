// The game's command line: the options it takes, what a run was asked to do,
// and the texts of --help and --version.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/program/game_window.h"
#include "shell/texts/language.h"

// What the options set for a run of the game.
struct CalvexOptions {
    // The data archive named with --data; when empty, data.xq is searched for.
    std::optional<std::string> dataPath;
    // The window's size from --window and fullscreen from --fullscreen.
    WindowOptions window;
    // The interface's language from --lang, over the settings and the system.
    std::optional<Language> language;
    // The replay named with --replay, watched in the window instead of a
    // game played.
    std::optional<std::string> replayFile;
};

struct CommandLine {
    enum class Action {
        Play,
        ShowHelp,
        ShowVersion,
        PrintRecords,
        PrintSettings,
        WriteSettings,
        VerifyReplays,
        Refuse
    };
    Action action = Action::Play;
    CalvexOptions options;
    // For VerifyReplays: the replay files, in the order given.
    std::vector<std::string> replayFiles;
    // For Refuse: what was wrong, one line without the program's name.
    std::string error;
};

// Reads the arguments after the program's name. "--" ends the options;
// only --verify-replay takes operands, the files, at least one. An option's
// value follows it as the next argument or after "=".
CommandLine parseCommandLine(int argc, const char* const* argv);

// The usage and options, for --help and after a refused command line.
std::string usageText();

// "calvex" and the version, one line.
std::string versionText();
