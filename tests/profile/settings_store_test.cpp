#include "shell/profile/settings_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "scratch_dir.h"

namespace {

class SettingsStore : public testing::Test {
  protected:
    std::filesystem::path file() const { return scratch_.path() / "calvex.conf"; }
    std::string name() const {
        const std::u8string text = file().u8string();
        return {text.begin(), text.end()};
    }
    void write(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }

  private:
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
    EXPECT_EQ(reading.settings, expected);
    EXPECT_EQ(reading.diagnostics, std::vector<std::string>{name() + ":3: unknown action \"up\""});
}

TEST_F(SettingsStore, AFileOverOneMebibyteGivesTheDefaultsWithOneDiagnostic) {
    std::string text = "[keys]\ndown = S\n";
    text.resize(1024 * 1024 + 1, '#');
    write(text);
    const SettingsReading reading = loadSettings(file());
    EXPECT_EQ(reading.settings, defaultSettings());
    EXPECT_EQ(reading.diagnostics,
              std::vector<std::string>{name() + ": larger than 1 MiB; the default settings apply"});

    text.resize(1024 * 1024);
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

}  // namespace
