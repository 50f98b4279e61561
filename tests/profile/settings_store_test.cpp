/*
 * Checks how settings are loaded, written and saved, using real files in a scratch folder. A test
 * puts bytes at file() with write(), or a folder in its place, calls loadSettings, writeSettings
 * or saveSettings, and compares the outcome with Settings built from defaultSettings(). The
 * writers are also judged by the bytes that textOf() finds afterwards. writeSettings keeps the
 * lines a file already has, while saveSettings changes a line whose value is different; both
 * report through error and changed.
 */
#include "shell/profile/settings_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "scratch_dir.h"

namespace {

// Binary mode keeps line ends as they are on Windows too, so texts compare byte for byte. A file
// that cannot be opened gives an empty text.
std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Settings settingsWithDownOn(int key) {
    Settings settings = defaultSettings();
    // Replaces the whole list of keys for Down, so its default keys are gone and key is the only
    // one.
    settings.bindings[static_cast<std::size_t>(Action::Down)] = {key};
    return settings;
}

class SettingsStore : public testing::Test {
  protected:
    std::filesystem::path file() const { return scratch_.path() / "calvex.conf"; }
    std::string name() const {
        // The path is taken as UTF-8 and copied byte by byte into a plain string, so the expected
        // messages do not depend on the narrow encoding that path::string() would use.
        const std::u8string text = file().u8string();
        return {text.begin(), text.end()};
    }
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next call reads it. An earlier text is replaced.
    void write(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }

  private:
    // googletest builds a new fixture for each test, so no test shares this member with another.
    ScratchDir scratch_;
};

TEST_F(SettingsStore, AMissingFileGivesTheDefaultsWithoutAWord) {
    const SettingsReading reading = loadSettings(file());
    EXPECT_EQ(reading.settings, defaultSettings());
    EXPECT_TRUE(reading.diagnostics.empty());
}

TEST_F(SettingsStore, TheFilesSettingsApplyAndItsDiagnosticsNameItAsGiven) {
    write("[keys]\ndown = S\nup = W\n");
    const SettingsReading reading = loadSettings(file());
    Settings expected = defaultSettings();
    expected.bindings[static_cast<std::size_t>(Action::Down)] = {'S'};
    // The refused third line does not stop the valid one above it from applying.
    EXPECT_EQ(reading.settings, expected);
    EXPECT_EQ(reading.diagnostics, std::vector<std::string>{name() + ":3: unknown action \"up\""});
}

TEST_F(SettingsStore, AFileOverOneMebibyteGivesTheDefaultsWithOneDiagnostic) {
    std::string text = "[keys]\ndown = S\n";
    // 16 bytes of settings, then '#' up to 1,048,577 bytes, one over the limit. The valid binding
    // must not apply: such a file is refused whole, not read as far as the limit.
    text.resize(1024 * 1024 + 1, '#');
    write(text);
    const SettingsReading reading = loadSettings(file());
    EXPECT_EQ(reading.settings, defaultSettings());
    EXPECT_EQ(reading.diagnostics,
              std::vector<std::string>{name() + ": larger than 1 MiB; the default settings apply"});

    // At exactly 1,048,576 bytes the file is still read, and the padding counts as one long
    // comment.
    text.resize(std::size_t{1024} * 1024);
    write(text);
    EXPECT_EQ(loadSettings(file()).settings.bindings[static_cast<std::size_t>(Action::Down)],
              std::vector<int>{'S'});
}

TEST_F(SettingsStore, AFolderInPlaceOfTheFileGivesTheDefaultsWithOneDiagnostic) {
    std::filesystem::create_directory(file());
    const SettingsReading reading = loadSettings(file());
    EXPECT_EQ(reading.settings, defaultSettings());
    EXPECT_EQ(
        reading.diagnostics,
        std::vector<std::string>{name() + ": not a regular file; the default settings apply"});
}

// On a fresh account neither the file nor its folders exist yet.
TEST_F(SettingsStore, WritingMakesTheFileAndItsFolders) {
    const std::filesystem::path deep = file().parent_path() / "config" / "calvex" / "calvex.conf";
    const SettingsWriting writing = writeSettings(settingsWithDownOn('S'), deep);
    EXPECT_EQ(writing.error, "");
    EXPECT_TRUE(writing.changed);
    EXPECT_EQ(textOf(deep), formatSettings(settingsWithDownOn('S')));
}

// Where `--print-settings > file` emptied the file before the game read
// it, the player's own keys survive a write.
TEST_F(SettingsStore, WritingKeepsTheFilesOwnLinesAndLeavesAFullFileAsItIs) {
    const std::string own = "# my keys\n[keys]\ndown = S\n";
    write(own);
    const Settings inForce = loadSettings(file()).settings;
    const SettingsWriting first = writeSettings(inForce, file());
    EXPECT_EQ(first.error, "");
    EXPECT_TRUE(first.changed);
    const std::string written = textOf(file());
    // The player's 26 bytes come first and unchanged; whatever was added stands after them.
    EXPECT_EQ(written.substr(0, own.size()), own);
    EXPECT_EQ(loadSettings(file()).settings, settingsWithDownOn('S'));

    // The file now lacks nothing, so a repeated write must not make it grow.
    const SettingsWriting second = writeSettings(inForce, file());
    EXPECT_EQ(second.error, "");
    EXPECT_FALSE(second.changed);
    EXPECT_EQ(textOf(file()), written);
}

TEST_F(SettingsStore, AFileThatCannotBeReadWholeIsNotWrittenOver) {
    std::filesystem::create_directory(file());
    const SettingsWriting folder = writeSettings(defaultSettings(), file());
    EXPECT_FALSE(folder.changed);
    EXPECT_EQ(folder.error, "cannot write the settings to " + name() + ": not a regular file");
    // The folder has to go before a file can take its path.
    std::filesystem::remove(file());

    std::string large = "# a comment\n";
    large.resize(1024 * 1024 + 1, '#');
    write(large);
    EXPECT_EQ(writeSettings(defaultSettings(), file()).error,
              "cannot write the settings to " + name() + ": larger than 1 MiB");
    EXPECT_EQ(textOf(file()), large);
}

// The settings screen saves the player's choice at once: the line of the
// setting changed where it stands, the player's comments kept, and a file
// that cannot be written said, the file as it was.
TEST_F(SettingsStore, SavingChangesTheFilesLinesInPlace) {
    write("# my keys\n[keys]\ndown = S  \n[mine]\nx = y\n");
    Settings chosen = settingsWithDownOn('J');
    // The file has no line for the starting level, yet the load below must give it back.
    chosen.startingLevel = 5;
    const SettingsWriting saving = saveSettings(chosen, file());
    EXPECT_EQ(saving.error, "");
    EXPECT_TRUE(saving.changed);
    const std::string saved = textOf(file());
    EXPECT_TRUE(saved.starts_with("# my keys\n[keys]\ndown = J\n")) << saved;
    // The pair must stay together: a line added between [mine] and x = y would change which
    // section x belongs to.
    EXPECT_NE(saved.find("[mine]\nx = y\n"), std::string::npos) << saved;
    EXPECT_EQ(loadSettings(file()).settings, chosen);
    EXPECT_FALSE(saveSettings(chosen, file()).changed) << "saved again, nothing changes";

    std::filesystem::remove(file());
    std::filesystem::create_directory(file());
    EXPECT_EQ(saveSettings(chosen, file()).error,
              "cannot write the settings to " + name() + ": not a regular file");
}

}  // namespace
