// The player's files where POSIX systems can be hostile: a FIFO where a
// file should be, which must never be opened for reading in a way that
// waits for a writer (no writer would ever come), and a folder the player
// may not write to.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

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

TEST(ProfilePosix, AFolderWithoutWritePermissionIsAnErrorNamingThePathAndTheCause) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop root from writing";
    }
    const ScratchDir scratch;
    const std::filesystem::path folder = scratch.path() / "calvex";
    std::filesystem::create_directory(folder);
    const std::filesystem::path file = folder / "records.tsv";
    std::filesystem::permissions(
        folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const RecordSaving saving = addRecord(GameRecord{}, file);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_FALSE(saving.entered);
    EXPECT_EQ(saving.error, "cannot save the result in " + file.string() + ": Permission denied (" +
                                file.string() + ".lock)");
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
