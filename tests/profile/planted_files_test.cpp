// What anyone who can write the records' folder (an XDG_DATA_HOME in a
// shared folder) may plant there, and another process holding the lock:
// none of it makes the game write where it should not, hang, or lose the
// records. "records.tsv.tmp" is the name a careless writer would use for
// its temporary file; the records' own temporary file has a fresh name that
// nobody can guess.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "scratch_dir.h"
#include "shell/profile/records_file.h"
#include "shell/profile/records_store.h"
#include "test_deadline.h"

namespace {

namespace fs = std::filesystem;

GameRecord result(std::uint32_t rows) {
    GameRecord record;
    record.rows = rows;
    record.endedAt = 1798783500;
    return record;
}

std::string textOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PlantedFiles : public testing::Test {
  protected:
    fs::path records() const { return scratch_.path() / "records.tsv"; }
    fs::path besideRecords(const char* suffix) const {
        fs::path path = records();
        path += suffix;
        return path;
    }
    fs::path victim() const { return scratch_.path() / ".bashrc"; }

    void writeText(const fs::path& file, const std::string& text) const {
        std::ofstream(file, std::ios::binary) << text;
    }

    // Adds a result, ending the test program should the write hang.
    RecordSaving add(std::uint32_t rows) const {
        const TestDeadline deadline(kTestDeadline);
        return addRecord(result(rows), records());
    }

  private:
    ScratchDir scratch_;
};

TEST_F(PlantedFiles, ALinkAtTheOldTemporaryNameIsNeverFollowed) {
    writeText(victim(), "export PATH\n");
    fs::create_symlink(victim(), besideRecords(".tmp"));
    const RecordSaving saving = add(5);
    EXPECT_TRUE(saving.entered) << saving.error;
    EXPECT_EQ(textOf(victim()), "export PATH\n");
    EXPECT_FALSE(fs::is_symlink(records()));
    EXPECT_EQ(loadRecords(records()).records, std::vector<GameRecord>{result(5)});
}

TEST_F(PlantedFiles, AFifoAtTheOldTemporaryNameHoldsNothingUp) {
    ASSERT_EQ(::mkfifo(besideRecords(".tmp").c_str(), 0600), 0);
    const RecordSaving first = add(5);
    EXPECT_TRUE(first.entered) << first.error;
    const RecordSaving second = add(7);
    EXPECT_TRUE(second.entered) << second.error;
    EXPECT_EQ(loadRecords(records()).records, (std::vector<GameRecord>{result(7), result(5)}));
}

// A crash used to leave it behind; its tail must not survive in the
// records.
TEST_F(PlantedFiles, AStaleLongerTemporaryFileLeavesNoTailInTheRecords) {
    std::string stale = formatRecords({result(1)});
    for (int i = 0; i < 50; ++i) {
        stale += "classic\t1\t1\t1\t1\t2027-01-01T00:00:00+00:00\n";
    }
    writeText(besideRecords(".tmp"), stale);
    ASSERT_TRUE(add(5).entered);
    EXPECT_EQ(textOf(records()), formatRecords({result(5)}));
}

TEST_F(PlantedFiles, ALinkOrAFifoAtTheLockIsRefusedAndNothingIsCreatedThroughIt) {
    const fs::path lock = besideRecords(".lock");
    fs::create_symlink(victim(), lock);
    const RecordSaving linked = add(5);
    EXPECT_FALSE(linked.entered);
    EXPECT_EQ(linked.error, "cannot save the result in " + records().string() +
                                ": Too many levels of symbolic links (" + lock.string() + ")");
    EXPECT_FALSE(fs::exists(victim()));

    fs::remove(lock);
    ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
    const RecordSaving fifo = add(5);
    EXPECT_FALSE(fifo.entered);
    EXPECT_EQ(fifo.error, "cannot save the result in " + records().string() +
                              ": not a regular file (" + lock.string() + ")");
    EXPECT_FALSE(fs::exists(records()));
}

TEST_F(PlantedFiles, TheLockFileIsTheOwnersAlone) {
    ASSERT_TRUE(add(5).entered);
    EXPECT_EQ(fs::status(besideRecords(".lock")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // As an earlier version left it.
    fs::permissions(besideRecords(".lock"), fs::perms::owner_read | fs::perms::owner_write |
                                                fs::perms::group_read | fs::perms::others_read);
    ASSERT_TRUE(add(6).entered);
    EXPECT_EQ(fs::status(besideRecords(".lock")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// Another process that holds the lock and never lets go (stopped, or
// another user's) costs a game over a bounded wait, not the game.
TEST_F(PlantedFiles, ALockHeldForGoodMakesAnErrorAfterABoundedWait) {
    ASSERT_TRUE(add(5).entered);
    const int holder = ::open(besideRecords(".lock").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    const RecordSaving saving = add(7);
    ::close(holder);
    EXPECT_FALSE(saving.entered);
    EXPECT_EQ(saving.error, "cannot save the result in " + records().string() +
                                ": another process has held the lock " +
                                besideRecords(".lock").string() + " for 2 seconds");
    EXPECT_EQ(loadRecords(records()).records, std::vector<GameRecord>{result(5)});
    EXPECT_TRUE(add(7).entered);
}

}  // namespace
