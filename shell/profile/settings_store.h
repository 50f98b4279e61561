// Reading the player's settings file, and writing it on request.
#pragma once

#include <filesystem>
#include <string>

#include "shell/profile/settings_file.h"

// The settings of the file, diagnostics naming it as given. A missing file
// gives the defaults without a word; a file that cannot be read, is no
// regular file or is larger than 1 MiB gives the defaults
// with one diagnostic.
SettingsReading loadSettings(const std::filesystem::path& file);

// The settings of the file at settingsFilePath(); the defaults when the
// system names no place for it.
SettingsReading loadSettings();

struct SettingsWriting {
    // Whether the file now holds more than before: false when its lines
    // named every setting already, and it was left as it was.
    bool changed = false;
    // Empty when all went well; else why the file was not written, naming
    // it, for one line on standard error. The file is then as it was.
    std::string error;
};

// Completes the settings file with the settings in force that its lines
// leave out (settings_file.h: completedSettings), making the file and its
// folders when missing, and writes it whole in the file's place
// (profile_files.h: FileReplacement): a symbolic link is written through
// and stays a link, and the file keeps its mode. A file that cannot be read
// whole (no regular file, larger than 1 MiB) is left alone with an error.
SettingsWriting writeSettings(const Settings& inForce, const std::filesystem::path& file);

// The same at settingsFilePath().
SettingsWriting writeSettings(const Settings& inForce);
