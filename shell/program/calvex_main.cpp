// Calvex: the command line, then one run of the game.
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "shell/platform/platform.h"
#include "shell/profile/settings_file.h"
#include "shell/profile/settings_store.h"
#include "shell/program/calvex_run.h"
#include "shell/program/command_line.h"
#include "shell/program/exit_status.h"
#include "shell/program/language_choice.h"
#include "shell/program/player_settings.h"
#include "shell/program/records_listing.h"
#include "shell/program/replay_proof.h"

namespace {

// The player's settings with the language chosen from them, the command
// line and the system, as a run would choose it.
Settings settingsInForce(const CalvexOptions& options) {
    Settings settings = loadPlayerSettings().settings;
    settings.language = codeOf(languageInForce(options.language, settings));
    return settings;
}

// What the command line asks for: a text printed, or a run of the game.
int runCommandLine(const CommandLine& commandLine) {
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
        case CommandLine::Action::VerifyReplays:
            return verifyReplayFilesOfPlayer(commandLine.replayFiles);
        case CommandLine::Action::Refuse:
            std::fprintf(stderr, "calvex: %s\n%s", commandLine.error.c_str(), usageText().c_str());
            return kExitBadCommandLine;
        case CommandLine::Action::Play:
            break;
    }
    return runCalvex(commandLine.options);
}

// status, unless what was printed did not all reach standard output (a full
// disk, a failing device): then the failure, said on standard error, so that
// a redirected listing or settings file is never cut short behind a success.
int checkedOutput(int status) {
    errno = 0;
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return status;
    }
    if (errno != 0) {
        std::fprintf(stderr, "calvex: write error: %s\n",
                     std::generic_category().message(errno).c_str());
    } else {
        std::fputs("calvex: write error\n", stderr);
    }
    return kExitOutputFailed;
}

}  // namespace

int main(int argc, char** argv) {
    platform::connectConsole();
    return checkedOutput(runCommandLine(parseCommandLine(argc > 0 ? argc - 1 : 0, argv + 1)));
}
