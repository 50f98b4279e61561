#include "shell/profile/settings_store.h"

#include <chrono>

#include "shell/profile/profile_files.h"
#include "shell/profile/profile_paths.h"

namespace {

// As long as the records wait for their lock: the game's own saves are the
// only other writers, and a save is done in a moment.
constexpr std::chrono::milliseconds kLockPatience{2000};

SettingsWriting failedWriting(const std::string& where, const std::string& cause) {
    return {false, "cannot write the settings to " + where + ": " + cause};
}

std::filesystem::path lockFileOf(std::filesystem::path file) {
    file += ".lock";
    return file;
}

// Rewrites the file as newText makes its own text (empty when missing),
// under its lock; see writeSettings.
template <class NewText>
SettingsWriting rewriteSettings(const std::filesystem::path& file, NewText newText) {
    std::string cause;
    if (!makeFolderOf(file, cause)) {
        return failedWriting(displayPath(file), cause);
    }
    const ExclusiveFileLock lock(lockFileOf(file), kLockPatience);
    if (!lock.held()) {
        return failedWriting(displayPath(file), lock.cause());
    }
    const FileContents own = readSmallRegularFile(file, kLargestProfileFile);
    if (own.result != FileReadResult::Read && own.result != FileReadResult::Missing) {
        return failedWriting(displayPath(file), whyNotRead(own));
    }
    const std::string text = newText(own.text);
    if (own.result == FileReadResult::Read && text == own.text) {
        return {false, {}};
    }
    FileReplacement replacement(file);
    if (!replacement.write(text) || !replacement.commit()) {
        return failedWriting(replacement.where(), replacement.cause());
    }
    return {true, {}};
}

SettingsWriting withoutAPlace() {
    return {false, "cannot write the settings: the system names no folder for them"};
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
    return rewriteSettings(
        file, [&inForce](std::string_view own) { return completedSettings(own, inForce); });
}

SettingsWriting writeSettings(const Settings& inForce) {
    const std::filesystem::path file = settingsFilePath();
    return file.empty() ? withoutAPlace() : writeSettings(inForce, file);
}

SettingsWriting saveSettings(const Settings& settings, const std::filesystem::path& file) {
    return rewriteSettings(
        file, [&settings](std::string_view own) { return updatedSettings(own, settings); });
}

SettingsWriting saveSettings(const Settings& settings) {
    const std::filesystem::path file = settingsFilePath();
    return file.empty() ? withoutAPlace() : saveSettings(settings, file);
}
