// The player's files where POSIX systems can be hostile: a FIFO where a
// file should be, which must never be opened for reading in a way that
// waits for a writer (no writer would ever come), and a folder the player
// may not write to.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "scratch_dir.h"
#include "shell/profile/records_store.h"
#include "shell/profile/settings_store.h"

namespace {

TEST(ProfilePosix, AFifoIsNoRecordsFileAndNoSettingsFile) {
    const ScratchDir scratch;
    const std::filesystem::path fifo = scratch.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    EXPECT_EQ(
        loadRecords(fifo).diagnostics,
        std::vector<std::string>{fifo.string() + ": not a regular file; no records are read"});
    const RecordSaving saving = addRecord(GameRecord{}, fifo);
    EXPECT_FALSE(saving.entered);
    EXPECT_NE(saving.error.find("not a regular file"), std::string::npos) << saving.error;

    const SettingsReading settings = loadSettings(fifo);
    EXPECT_EQ(settings.settings, defaultSettings());
    EXPECT_EQ(settings.diagnostics,
              std::vector<std::string>{fifo.string() +
                                       ": not a regular file; the default settings apply"});
}

// The folder is the player's but read-only. Root writes anyway, so as root
// the saving runs in a child that has become the unprivileged user nobody,
// for whom the folder and its parent are likewise readable only.
TEST(ProfilePosix, AFolderWithoutWritePermissionIsAnErrorNamingThePathAndTheCause) {
    namespace fs = std::filesystem;
    const ScratchDir scratch;
    const fs::path folder = scratch.path() / "calvex";
    fs::create_directory(folder);
    const fs::path file = folder / "records.tsv";
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec |
                               fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(scratch.path(), readOnly);
    fs::permissions(folder, readOnly);
    const std::string expected = "cannot save the result in " + file.string() +
                                 ": Permission denied (" + file.string() + ".lock)";
    if (::geteuid() == 0) {
        EXPECT_EXIT(
            {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
                    std::_Exit(2);
                }
                const RecordSaving saving = addRecord(GameRecord{}, file);
                std::_Exit(!saving.entered && saving.error == expected && !fs::exists(file) ? 0
                                                                                            : 1);
            },
            testing::ExitedWithCode(0), "");
    } else {
        const RecordSaving saving = addRecord(GameRecord{}, file);
        EXPECT_FALSE(saving.entered);
        EXPECT_EQ(saving.error, expected);
        EXPECT_FALSE(fs::exists(file));
    }
    fs::permissions(folder, fs::perms::owner_all);
    fs::permissions(scratch.path(), fs::perms::owner_all);
}

}  // namespace
