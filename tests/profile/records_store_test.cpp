/*
 * Runs loadRecords and addRecord on real files in a scratch folder and compares what they return
 * with the bytes left on disk. result() makes records ranked by one number, writeText() plants a
 * file and textOf() reads it back. Loading reports what it cannot use and changes nothing; adding
 * writes only when the result enters, and that is also when a damaged file is moved aside. In a
 * RecordSaving, entered false with an empty error means the result was not good enough, while an
 * error text means it could not be saved.
 */
#include "shell/profile/records_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "scratch_dir.h"
#include "shell/profile/records_file.h"

namespace {

// Each field follows from rows, so two results with different rows differ throughout and the one
// with more rows ranks higher. For 12 rows: level 1 + 12 / 10 = 2, 36 pieces, 84 seconds. The
// level is at least 1, even for 0 rows.
GameRecord result(std::uint32_t rows, GameMode mode = GameMode::Classic) {
    GameRecord record;
    record.mode = mode;
    record.rows = rows;
    record.level = 1 + static_cast<std::int32_t>(rows / 10);
    record.pieces = rows * 3;
    record.playSeconds = rows * 7;
    record.endedAt = 1798783500 + rows;
    record.utcOffsetMinutes = 480;
    return record;
}

// Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
// string.
std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be read right after. Missing folders are not made: a test creates them first.
void writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// GoogleTest builds a new fixture for each test, so no test sees the files of another.
class RecordsStore : public testing::Test {
  protected:
    // Two folders down, so that adding makes folders with their parents.
    std::filesystem::path file() const {
        return scratch_.path() / "share" / "calvex" / "records.tsv";
    }
    std::filesystem::path aside() const { return file().parent_path() / "records.tsv.bad"; }
    std::string name() const { return displayPathOf(file()); }

    static std::string displayPathOf(const std::filesystem::path& path) {
        // u8string() gives char8_t, which does not convert to std::string by itself; copying unit
        // by unit keeps the UTF-8 bytes.
        const std::u8string text = path.u8string();
        return {text.begin(), text.end()};
    }

    // The assertion returns from this helper alone: the remaining results are not added, but the
    // calling test goes on. Whether a result entered is not checked, as some are meant to drop out
    // later.
    void addAll(std::initializer_list<GameRecord> results) {
        for (const GameRecord& r : results) {
            const RecordSaving saving = addRecord(r, file());
            ASSERT_EQ(saving.error, "");
        }
    }

  private:
    ScratchDir scratch_;
};

TEST_F(RecordsStore, AMissingFileHoldsNoRecordsWithoutAWord) {
    const RecordsLoad load = loadRecords(file());
    EXPECT_TRUE(load.records.empty());
    EXPECT_TRUE(load.diagnostics.empty());
}

TEST_F(RecordsStore, AddedResultsAreReadBackAsTheTenBestOfEachMode) {
    const RecordSaving first = addRecord(result(5), file());
    EXPECT_TRUE(first.entered);
    EXPECT_EQ(first.error, "");
    EXPECT_TRUE(first.diagnostics.empty());
    EXPECT_EQ(textOf(file()), formatRecords({result(5)}));

    // 5 is already in the file, so it is skipped to get twelve different Classic results. The list
    // holds ten per mode, so 1 and 2 must drop out.
    for (std::uint32_t rows = 1; rows <= 12; ++rows) {
        if (rows != 5) {
            addAll({result(rows)});
        }
    }
    // Added worst first and after the Classic ones; they must come back best first, and must not
    // take places from Classic.
    addAll({result(3, GameMode::Challenge), result(9, GameMode::Challenge)});
    std::vector<GameRecord> expected;
    for (std::uint32_t rows = 12; rows >= 3; --rows) {
        expected.push_back(result(rows));
    }
    expected.push_back(result(9, GameMode::Challenge));
    expected.push_back(result(3, GameMode::Challenge));
    const RecordsLoad load = loadRecords(file());
    EXPECT_EQ(load.records, expected);
    EXPECT_TRUE(load.diagnostics.empty());

    // Worse than all ten Classic results: kept out, the file untouched.
    const std::string before = textOf(file());
    const RecordSaving worst = addRecord(result(2), file());
    EXPECT_FALSE(worst.entered);
    EXPECT_EQ(worst.error, "");
    EXPECT_EQ(textOf(file()), before);
}

// A file of records from before replays were kept takes results that name
// theirs; each record keeps its own name, or none, as the records change.
TEST_F(RecordsStore, ResultsKeepTheirReplaysNamesBesideRecordsWithout) {
    std::filesystem::create_directories(file().parent_path());
    writeText(file(), formatRecords({result(30), result(10)}));
    GameRecord named = result(20);
    named.replay = "2027-01-01-140520-classic-20.replay";
    const RecordSaving saving = addRecord(named, file());
    EXPECT_TRUE(saving.entered);
    EXPECT_EQ(saving.error, "");
    const std::vector<GameRecord> expected = {result(30), named, result(10)};
    EXPECT_EQ(saving.records, expected);
    EXPECT_EQ(loadRecords(file()).records, expected);
    // The tab before and the line end after show that the name is the last field of its line.
    EXPECT_NE(textOf(file()).find("\t2027-01-01-140520-classic-20.replay\n"), std::string::npos)
        << textOf(file());
}

TEST_F(RecordsStore, AResultThatDoesNotEnterLeavesTheFileAsItIs) {
    // Ten records, worst first: a rewrite would put them in order.
    std::vector<GameRecord> worstFirst;
    for (std::uint32_t rows = 11; rows <= 20; ++rows) {
        worstFirst.push_back(result(rows));
    }
    std::filesystem::create_directories(file().parent_path());
    const std::string text = formatRecords(worstFirst);
    writeText(file(), text);
    // One row fewer than the worst of the ten, 11, so it cannot enter.
    const RecordSaving saving = addRecord(result(10), file());
    EXPECT_FALSE(saving.entered);
    EXPECT_EQ(saving.error, "");
    EXPECT_EQ(textOf(file()), text);
}

TEST_F(RecordsStore, ADamagedFileIsLeftAloneByReadingAndMovedAsideOnlyByAWrite) {
    const std::string damaged = "# calvex records 1\nclassic\t1\t1\t1\t1\tyesterday\n";
    std::filesystem::create_directories(file().parent_path());
    writeText(file(), damaged);

    // Loading comes first, to show that it leaves the file in place; the same bad line then gets a
    // different ending in the diagnostic once addRecord moves the file.
    const RecordsLoad load = loadRecords(file());
    EXPECT_TRUE(load.records.empty());
    EXPECT_EQ(load.diagnostics,
              std::vector<std::string>{name() + ":2: bad date \"yesterday\"; no records "
                                                "are read"});
    EXPECT_EQ(textOf(file()), damaged);
    EXPECT_FALSE(std::filesystem::exists(aside()));

    const RecordSaving saving = addRecord(result(4), file());
    EXPECT_TRUE(saving.entered);
    EXPECT_EQ(saving.error, "");
    EXPECT_EQ(saving.diagnostics,
              std::vector<std::string>{name() + ":2: bad date \"yesterday\"; moved aside as " +
                                       name() + ".bad"});
    EXPECT_EQ(textOf(aside()), damaged);
    // Nothing from the damaged file is carried over: the new file starts with the added result
    // alone.
    EXPECT_EQ(loadRecords(file()).records, std::vector<GameRecord>{result(4)});
}

// Each damaged file is kept for the player to look at: a second one never
// takes the place of the first.
TEST_F(RecordsStore, ADamagedFileIsNeverMovedAsideOverAnEarlierOne) {
    std::filesystem::create_directories(file().parent_path());
    const std::string damaged[] = {"# calvex records 1\nclassic\n", "# calvex records 2\n",
                                   "not records\n"};
    const std::string asideNames[] = {"records.tsv.bad", "records.tsv.bad.2", "records.tsv.bad.3"};
    // Each round overwrites the good file the round before left, so every addRecord meets a
    // damaged one and needs a free name.
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        writeText(file(), damaged[i]);
        const RecordSaving saving = addRecord(result(static_cast<std::uint32_t>(i + 1)), file());
        EXPECT_TRUE(saving.entered) << saving.error;
        ASSERT_EQ(saving.diagnostics.size(), 1u);
        const std::filesystem::path aside = file().parent_path() / asideNames[i];
        EXPECT_NE(saving.diagnostics[0].find("; moved aside as " + displayPathOf(aside)),
                  std::string::npos)
            << saving.diagnostics[0];
    }
    // The contents are compared once the loop is over, since a later move could have replaced an
    // earlier file. The search above cannot tell the names apart by itself: "records.tsv.bad" is
    // also the start of "records.tsv.bad.2".
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        EXPECT_EQ(textOf(file().parent_path() / asideNames[i]), damaged[i]) << asideNames[i];
    }
    EXPECT_EQ(loadRecords(file()).records, std::vector<GameRecord>{result(3)});
}

// A time zone more than 18 hours from UTC (TZ=XYZ-19) is no reason to
// lose a result: it is kept, stamped in UTC.
TEST_F(RecordsStore, AResultFromAFarTimeZoneIsKeptWithAUtcStamp) {
    GameRecord far = result(4);
    // 19 * 60 = 1140 minutes, over the 1080 of 18 hours. Only the offset is expected to change to
    // 0; endedAt keeps the same moment.
    far.utcOffsetMinutes = 19 * 60;
    const RecordSaving saving = addRecord(far, file());
    EXPECT_TRUE(saving.entered);
    EXPECT_EQ(saving.error, "");
    GameRecord inUtc = far;
    inUtc.utcOffsetMinutes = 0;
    EXPECT_EQ(loadRecords(file()).records, std::vector<GameRecord>{inUtc});
}

TEST_F(RecordsStore, AFileOverOneMebibyteIsNotReadAndIsMovedAsideByAWrite) {
    std::filesystem::create_directories(file().parent_path());
    std::string large = formatRecords({result(1)});
    // What follows the first line is the record itself. Repeating it until the text passes 1048576
    // bytes leaves size as the reason for refusing the file.
    const std::string line = large.substr(large.find('\n') + 1);
    while (large.size() <= std::size_t{1024} * 1024) {
        large += line;
    }
    writeText(file(), large);
    const RecordsLoad load = loadRecords(file());
    EXPECT_TRUE(load.records.empty());
    EXPECT_EQ(load.diagnostics,
              std::vector<std::string>{name() + ": larger than 1 MiB; no records are read"});

    const RecordSaving saving = addRecord(result(4), file());
    EXPECT_TRUE(saving.entered);
    EXPECT_EQ(saving.diagnostics.size(), 1u);
    EXPECT_EQ(textOf(aside()), large);
    EXPECT_EQ(loadRecords(file()).records, std::vector<GameRecord>{result(4)});
}

TEST_F(RecordsStore, AFolderThatCannotBeMadeIsAnErrorNamingThePath) {
    // A regular file where the folder "share" should be: no user, root
    // included, can make a folder inside it.
    writeText(file().parent_path().parent_path(), "not a folder");
    const RecordSaving saving = addRecord(result(4), file());
    EXPECT_FALSE(saving.entered);
    // rfind with position 0 matches only at the start, so this checks a prefix; what follows it is
    // left open.
    EXPECT_EQ(saving.error.rfind("cannot save the result in " + name() + ": ", 0), 0u)
        << saving.error;
    EXPECT_NE(saving.error.find(displayPathOf(file().parent_path())), std::string::npos)
        << saving.error;
}

TEST_F(RecordsStore, ARecordsPathThatIsAFolderIsAnErrorAndStaysAsItIs) {
    // The inner folder shows that the folder at the records path is kept together with its
    // contents, not replaced by a file.
    std::filesystem::create_directories(file() / "inside");
    const RecordSaving saving = addRecord(result(4), file());
    EXPECT_FALSE(saving.entered);
    EXPECT_EQ(saving.error, "cannot save the result in " + name() + ": not a regular file");
    EXPECT_TRUE(std::filesystem::is_directory(file() / "inside"));
    EXPECT_EQ(loadRecords(file()).diagnostics,
              std::vector<std::string>{name() + ": not a regular file; no records are read"});
}

TEST_F(RecordsStore, AResultThatCannotBeWrittenIsRefused) {
    GameRecord bad = result(4);
    // Levels start at 1. The refusal must come before anything is written, so no file appears.
    bad.level = 0;
    const RecordSaving saving = addRecord(bad, file());
    EXPECT_FALSE(saving.entered);
    EXPECT_NE(saving.error, "");
    EXPECT_FALSE(std::filesystem::exists(file()));
}

}  // namespace
