#include "shell/profile/settings_store.h"

#include "shell/profile/profile_files.h"
#include "shell/profile/profile_paths.h"

SettingsReading loadSettings(const std::filesystem::path& file) {
    const FileContents contents = readSmallRegularFile(file, kLargestProfileFile);
    const std::string label = displayPath(file);
    if (contents.result == FileReadResult::Read) {
        return parseSettings(contents.text, label);
    }
    if (contents.result == FileReadResult::Missing) {
        return {defaultSettings(), {}};
    }
    return {defaultSettings(),
            {label + ": " + whyNotRead(contents) + "; the default settings apply"}};
}

SettingsReading loadSettings() {
    const std::filesystem::path file = settingsFilePath();
    if (file.empty()) {
        return {defaultSettings(), {}};
    }
    return loadSettings(file);
}
