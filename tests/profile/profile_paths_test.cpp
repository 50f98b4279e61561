/*
 * Checks where settingsFilePath and recordsFilePath put the player's files under given environment
 * variables. Each row of a table sets its variables through a ScopedEnvironment, and only then
 * does expectPaths ask for both paths and compare them. Windows builds test APPDATA, other builds
 * the XDG variables and the home folder they fall back to.
 */
#include "shell/profile/profile_paths.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "scoped_environment.h"

namespace {

using std::filesystem::path;

struct PathCase {
    const char* what;
    // No value means the variable is unset, which is a different case from one set to the empty
    // string.
    std::vector<std::pair<std::string, std::optional<std::string>>> environment;
    // An empty path is the expected answer when no folder can be determined.
    path settings;
    path records;
};

void expectPaths(const PathCase& c) {
    ScopedEnvironment environment;
    for (const auto& [name, value] : c.environment) {
        environment.set(name, value);
    }
    EXPECT_EQ(settingsFilePath(), c.settings) << c.what;
    EXPECT_EQ(recordsFilePath(), c.records) << c.what;
}

#ifdef _WIN32

TEST(ProfilePaths, BothFilesLiveInTheCalvexFolderOfAppData) {
    const PathCase cases[] = {
        {"APPDATA set",
         {{"APPDATA", "C:\\Users\\Ann\\AppData\\Roaming"}},
         "C:\\Users\\Ann\\AppData\\Roaming\\Calvex\\calvex.conf",
         "C:\\Users\\Ann\\AppData\\Roaming\\Calvex\\records.tsv"},
        {"APPDATA unset", {{"APPDATA", std::nullopt}}, "", ""},
        {"APPDATA relative", {{"APPDATA", "Roaming"}}, "", ""},
    };
    for (const PathCase& c : cases) {
        expectPaths(c);
    }
}

#else

TEST(ProfilePaths, SettingsAndRecordsFollowTheXdgBaseFolders) {
    const PathCase cases[] = {
        {"both variables set",
         {{"XDG_CONFIG_HOME", "/cfg"}, {"XDG_DATA_HOME", "/data"}, {"HOME", "/home/ann"}},
         "/cfg/calvex/calvex.conf",
         "/data/calvex/records.tsv"},
        {"neither set",
         {{"XDG_CONFIG_HOME", std::nullopt},
          {"XDG_DATA_HOME", std::nullopt},
          {"HOME", "/home/ann"}},
         "/home/ann/.config/calvex/calvex.conf",
         "/home/ann/.local/share/calvex/records.tsv"},
        {"empty variables count as unset",
         {{"XDG_CONFIG_HOME", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/home/ann"}},
         "/home/ann/.config/calvex/calvex.conf",
         "/home/ann/.local/share/calvex/records.tsv"},
        {"relative variables count as unset",
         {{"XDG_CONFIG_HOME", "cfg"}, {"XDG_DATA_HOME", "./data"}, {"HOME", "/home/ann"}},
         "/home/ann/.config/calvex/calvex.conf",
         "/home/ann/.local/share/calvex/records.tsv"},
    };
    for (const PathCase& c : cases) {
        expectPaths(c);
    }
}

TEST(ProfilePaths, WithoutHomeTheAccountsHomeFolderServes) {
    ScopedEnvironment environment;
    environment.set("XDG_DATA_HOME", std::nullopt);
    // A relative HOME is as good as none, and with XDG_DATA_HOME unset only the account's own home
    // folder is left.
    environment.set("HOME", "relative");
    const path records = recordsFilePath();
    // That folder differs between machines, so only the shape of the path is checked: absolute,
    // and ending in share, one folder, records.tsv.
    EXPECT_TRUE(records.is_absolute()) << records;
    EXPECT_EQ(records.filename(), "records.tsv");
    EXPECT_EQ(records.parent_path().parent_path().filename(), "share");
}

#endif

}  // namespace
