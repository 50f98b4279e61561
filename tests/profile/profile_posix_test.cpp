// The player's files where POSIX systems can be hostile: a FIFO where a
// file should be, which must never be opened for reading in a way that
// waits for a writer (no writer would ever come), folders the player may
// not write to, file modes, and time zones that only POSIX can name.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>

#include "scoped_environment.h"
#include "scratch_dir.h"
#include "shell/profile/records_file.h"
#include "shell/profile/records_store.h"
#include "shell/profile/settings_store.h"
#include "shell/program/record_keeper.h"

namespace {

namespace fs = std::filesystem;

const fs::perms kReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec;

// Runs check as a user whom folder permissions bind. Root writes anyway, so
// as root it runs in a child that has become the unprivileged user nobody,
// for whom the folders must be reachable.
void expectAsUnprivilegedUser(const std::function<bool()>& check) {
    if (::geteuid() != 0) {
        EXPECT_TRUE(check());
        return;
    }
    EXPECT_EXIT(
        {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
                std::_Exit(2);
            }
            std::_Exit(check() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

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

// The folder is the player's but read-only, and so is its parent.
TEST(ProfilePosix, AFolderWithoutWritePermissionIsAnErrorNamingThePathAndTheCause) {
    const ScratchDir scratch;
    const fs::path folder = scratch.path() / "calvex";
    fs::create_directory(folder);
    const fs::path file = folder / "records.tsv";
    fs::permissions(scratch.path(), kReadOnlyFolder);
    fs::permissions(folder, kReadOnlyFolder);
    const std::string expected = "cannot save the result in " + file.string() +
                                 ": Permission denied (" + file.string() + ".lock)";
    expectAsUnprivilegedUser([&] {
        const RecordSaving saving = addRecord(GameRecord{}, file);
        return !saving.entered && saving.error == expected && !fs::exists(file);
    });
    fs::permissions(folder, fs::perms::owner_all);
    fs::permissions(scratch.path(), fs::perms::owner_all);
}

// The link's own folder takes the lock; the folder it leads into takes no
// file.
TEST(ProfilePosix, ALinkIntoAFolderWithoutWritePermissionIsAnErrorNamingBothPaths) {
    const ScratchDir scratch;
    const fs::path home = scratch.path() / "home";
    const fs::path dotfiles = scratch.path() / "dotfiles";
    fs::create_directory(home);
    fs::create_directory(dotfiles);
    std::ofstream(dotfiles / "records.tsv", std::ios::binary) << formatRecords({});
    const fs::path link = home / "records.tsv";
    fs::create_symlink(dotfiles / "records.tsv", link);
    fs::permissions(home, fs::perms::all);
    fs::permissions(dotfiles, kReadOnlyFolder);
    const std::string expected = "cannot save the result in " + link.string() + ", a link to " +
                                 (dotfiles / "records.tsv").string() + ": Permission denied";
    // A result that enters the records, so that they are written.
    GameRecord result;
    result.rows = 5;
    expectAsUnprivilegedUser([&] {
        const RecordSaving saving = addRecord(result, link);
        return !saving.entered && saving.error == expected && fs::is_symlink(link);
    });
    fs::permissions(dotfiles, fs::perms::owner_all);
}

TEST(ProfilePosix, AReadOnlyRecordsFileStaysReadOnly) {
    const ScratchDir scratch;
    const fs::path file = scratch.path() / "records.tsv";
    std::ofstream(file, std::ios::binary) << formatRecords({});
    const fs::perms readOnly =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(file, readOnly);
    GameRecord result;
    result.rows = 5;
    const RecordSaving saving = addRecord(result, file);
    EXPECT_TRUE(saving.entered) << saving.error;
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, readOnly);
    EXPECT_EQ(loadRecords(file).records.size(), 1u);
}

// The game over in such a zone stamps its result with the zone's offset,
// which the records file cannot hold; the result is kept all the same.
TEST(ProfilePosix, AGameOverInATimeZoneOverEighteenHoursFromUtcIsSaved) {
    const std::int64_t moment = 1798783500;  // 2027-01-01 06:05 UTC
    for (const char* zone : {"XYZ-19", "<+1845>-18:45"}) {
        const ScratchDir scratch;
        const fs::path file = scratch.path() / "records.tsv";
        ScopedEnvironment environment;
        environment.set("TZ", zone);
        tzset();
        GameRecord result;
        result.rows = 5;
        const RecordSaving saving = addRecord(stampedAt(result, moment), file);
        EXPECT_TRUE(saving.entered) << zone << ": " << saving.error;
        const std::vector<GameRecord> records = loadRecords(file).records;
        ASSERT_EQ(records.size(), 1u) << zone;
        EXPECT_EQ(records[0].endedAt, moment) << zone;
        EXPECT_EQ(records[0].utcOffsetMinutes, 0) << zone;
    }
    tzset();
}

}  // namespace
