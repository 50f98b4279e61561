// Calvex: the command line, then one run of the game.
#include <cstdio>

#include "shell/platform/platform.h"
#include "shell/profile/settings_file.h"
#include "shell/profile/settings_store.h"
#include "shell/program/calvex_run.h"
#include "shell/program/command_line.h"
#include "shell/program/exit_status.h"
#include "shell/program/language_choice.h"
#include "shell/program/player_settings.h"
#include "shell/program/records_listing.h"

namespace {

// The player's settings with the language chosen from them, the command
// line and the system, as a run would choose it.
Settings settingsInForce(const CalvexOptions& options) {
    Settings settings = loadPlayerSettings().settings;
    settings.language = codeOf(languageInForce(options.language, settings));
    return settings;
}

}  // namespace

int main(int argc, char** argv) {
    platform::connectConsole();
    const CommandLine commandLine = parseCommandLine(argc > 0 ? argc - 1 : 0, argv + 1);
    switch (commandLine.action) {
        case CommandLine::Action::ShowHelp:
            std::fputs(usageText().c_str(), stdout);
            return kExitQuit;
        case CommandLine::Action::ShowVersion:
            std::fputs(versionText().c_str(), stdout);
            return kExitQuit;
        case CommandLine::Action::PrintRecords:
            return printPlayerRecords(
                languageInForce(commandLine.options.language, loadSettings().settings));
        case CommandLine::Action::PrintSettings:
            std::fputs(formatSettings(settingsInForce(commandLine.options)).c_str(), stdout);
            return kExitQuit;
        case CommandLine::Action::WriteSettings:
            return writePlayerSettings(settingsInForce(commandLine.options));
        case CommandLine::Action::Refuse:
            std::fprintf(stderr, "calvex: %s\n%s", commandLine.error.c_str(), usageText().c_str());
            return kExitBadCommandLine;
        case CommandLine::Action::Play:
            break;
    }
    return runCalvex(commandLine.options);
}
