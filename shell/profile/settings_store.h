// Reading the player's settings file.
#pragma once

#include <filesystem>

#include "shell/profile/settings_file.h"

// The settings of the file, diagnostics naming it as given. A missing file
// gives the defaults without a word; a file that cannot be read, is no
// regular file or is larger than 1 MiB gives the defaults
// with one diagnostic.
SettingsReading loadSettings(const std::filesystem::path& file);

// The settings of the file at settingsFilePath(); the defaults when the
// system names no place for it.
SettingsReading loadSettings();
