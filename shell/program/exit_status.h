// The game's exit statuses.
#pragma once

// The game was quit: Exit in the menu, the window closed, Alt+F4, --help or
// --version.
inline constexpr int kExitQuit = 0;
// The game could not start, or --records or --write-settings could not
// read or write the player's file; a message box or standard error said why.
// For --verify-replay: a replay was not OK.
inline constexpr int kExitStartFailed = 1;
// The command line was refused; the usage went to standard error.
inline constexpr int kExitBadCommandLine = 2;
// What --help, --version, --records or --print-settings printed did not all
// reach standard output; standard error said why.
inline constexpr int kExitOutputFailed = 1;
