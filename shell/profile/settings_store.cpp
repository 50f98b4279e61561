/*
 * Loads the player's settings and completes their file on request, leaving the grammar to
 * parseSettings and completedSettings. The overloads without a path take it from settingsFilePath
 * and hand on to those with one; an empty path means defaults when loading and an error when
 * writing.
 */
#include "shell/profile/settings_store.h"

#include "shell/profile/profile_files.h"
#include "shell/profile/profile_paths.h"

namespace {

SettingsWriting failedWriting(const std::string& where, const std::string& cause) {
    return {false, "cannot write the settings to " + where + ": " + cause};
}

}  // namespace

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

SettingsWriting writeSettings(const Settings& inForce, const std::filesystem::path& file) {
    std::string cause;
    if (!makeFolderOf(file, cause)) {
        return failedWriting(displayPath(file), cause);
    }
    const FileContents own = readSmallRegularFile(file, kLargestProfileFile);
    // Only a missing file may go on as if it were empty. After any other failure the text would be
    // completed from nothing and replace lines the player still has.
    if (own.result != FileReadResult::Read && own.result != FileReadResult::Missing) {
        return failedWriting(displayPath(file), whyNotRead(own));
    }
    const std::string text = completedSettings(own.text, inForce);
    // An unchanged text means every setting was named already, so the file is left untouched. A
    // missing file never stops here, since it has yet to be made.
    if (own.result == FileReadResult::Read && text == own.text) {
        return {false, {}};
    }
    FileReplacement replacement(file);
    if (!replacement.write(text) || !replacement.commit()) {
        return failedWriting(replacement.where(), replacement.cause());
    }
    return {true, {}};
}

SettingsWriting writeSettings(const Settings& inForce) {
    const std::filesystem::path file = settingsFilePath();
    if (file.empty()) {
        return {false, "cannot write the settings: the system names no folder for them"};
    }
    return writeSettings(inForce, file);
}
