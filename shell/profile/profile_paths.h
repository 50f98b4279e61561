// Where the player's files live. Linux follows the XDG base directories:
// the settings in $XDG_CONFIG_HOME/calvex/calvex.conf (else
// ~/.config/calvex/calvex.conf), the records in
// $XDG_DATA_HOME/calvex/records.tsv (else ~/.local/share/calvex/records.tsv);
// a variable that is empty or holds a relative path counts as unset.
// Windows keeps both in %APPDATA%\Calvex. One part per system
// (profile_paths_posix.cpp, profile_paths_win32.cpp).
#pragma once

#include <filesystem>

// Empty when the system names no folder for them (no home folder, no
// APPDATA).
std::filesystem::path settingsFilePath();
std::filesystem::path recordsFilePath();
