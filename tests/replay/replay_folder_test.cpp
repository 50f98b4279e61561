/*
 * Checks how replays are named, where their folder stands, and which of them survive as new ones
 * are saved. The name tests call replayFileName and isProgramReplayName directly. The ReplayFolder
 * tests save through saveReplay into a scratch folder and then look at the files left there. The
 * last argument of saveReplay decides about deletion: a list holds the replays that the records
 * name and that must stay, while std::nullopt says the records could not be read, and then nothing
 * is deleted.
 */
#include "shell/replay/replay_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scoped_environment.h"
#include "scratch_dir.h"

namespace {

// 2027-01-05T14:05:00+08:00.
constexpr std::int64_t kEnd = 1799129100;

ReplayNaming endedAt(std::int64_t end, GameMode mode = GameMode::Classic, std::uint32_t rows = 42) {
    // 480 is the offset from UTC in minutes, that is +08:00, which turns kEnd into 14:05:00 local
    // time.
    return {end, 480, mode, rows};
}

TEST(ReplayNames, NameTheLocalEndTheModeAndTheRows) {
    struct Case {
        ReplayNaming naming;
        int number;
        const char* name;
    };
    // The number is left out of the name when it is 1 and added at the end otherwise. With an
    // offset of -570 minutes, kEnd is 06:05 UTC less 9:30, so the name carries 20:35 of the day
    // before. 4294967295 is the largest row count that 32 bits hold.
    const Case cases[] = {
        {endedAt(kEnd), 1, "2027-01-05-140500-classic-42.replay"},
        {endedAt(kEnd), 2, "2027-01-05-140500-classic-42-2.replay"},
        {endedAt(kEnd + 59, GameMode::Challenge, 0), 1, "2027-01-05-140559-challenge-0.replay"},
        {{kEnd, -570, GameMode::Classic, 4294967295u},
         17,
         "2027-01-04-203500-classic-4294967295-17.replay"},
        {{0, 0, GameMode::Classic, 1}, 1, "1970-01-01-000000-classic-1.replay"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(replayFileName(c.naming, c.number), c.name);
        // Both functions must agree on the form of a name: a replay that is not recognised as the
        // program's would never be counted or deleted.
        EXPECT_TRUE(isProgramReplayName(c.name)) << c.name;
    }
}

// A name must be exactly one that the program could have written. "-1" is refused because a first
// replay carries no number, "-02" because of its leading zero, and 12345678901 because it has more
// digits than a 32-bit row count can have.
TEST(ReplayNames, OnlyTheProgramsOwnNamesAreReplaysOfTheProgram) {
    for (const char* foreign :
         {"holiday.replay", "2027-01-05-140500-classic-42.replay.bak", "replays.lock",
          "2027-01-05-140500-marathon-42.replay", "2027-01-05-140500-classic.replay",
          "2027-01-05-140500-classic-42-1.replay", "2027-01-05-140500-classic-42-02.replay",
          "2027-01-05-140500-classic-4x.replay", "2027-01-05 140500-classic-42.replay",
          "2027-01-05-14050-classic-42.replay", "2027-01-05-140500-classic--42.replay",
          "2027-01-05-140500-classic-42-2-3.replay", "2027-01-05-140500-classic-42-.replay",
          "2027-01-05-140500-classic-12345678901.replay"}) {
        EXPECT_FALSE(isProgramReplayName(foreign)) << foreign;
    }
}

TEST(ReplayNames, TheFolderStandsBesideTheRecords) {
    ScopedEnvironment environment;
#ifdef _WIN32
    environment.set("APPDATA", "C:\\Users\\Ann\\AppData\\Roaming");
    EXPECT_EQ(replaysFolderPath(),
              std::filesystem::path("C:\\Users\\Ann\\AppData\\Roaming\\Calvex\\replays"));
#else
    environment.set("XDG_DATA_HOME", "/data");
    EXPECT_EQ(replaysFolderPath(), std::filesystem::path("/data/calvex/replays"));
    // Without XDG_DATA_HOME the path is built from HOME and .local/share.
    environment.set("XDG_DATA_HOME", std::nullopt);
    environment.set("HOME", "/home/ann");
    EXPECT_EQ(replaysFolderPath(), std::filesystem::path("/home/ann/.local/share/calvex/replays"));
#endif
}

class ReplayFolder : public testing::Test {
  protected:
    // Two folders down, so that saving makes folders with their parents.
    std::filesystem::path folder() const { return scratch_.path() / "calvex" / "replays"; }

    // The replays of games ended a minute apart, from the minute given.
    std::vector<std::string> saveGames(
        int count, int firstMinute = 0,
        const std::optional<std::vector<std::string>>& named = std::vector<std::string>{}) {
        // By default named is an empty list, not std::nullopt: the records were read and name no
        // replay, so saving is free to delete old ones.
        std::vector<std::string> names;
        for (int game = 0; game < count; ++game) {
            const ReplaySaving saving = saveReplay(
                "replay " + std::to_string(game) + "\n",
                endedAt(kEnd + std::int64_t{60} * (firstMinute + game)), folder(), named);
            EXPECT_EQ(saving.error, "");
            names.push_back(saving.name);
        }
        return names;
    }

    // Puts a file in the folder that saveReplay did not write. The tests that use it save a replay
    // first, so the folder is already there.
    void plant(const std::string& name) { writeFile(folder() / name, bytesOf("mine\n")); }

    std::vector<std::string> replaysLeft() const {
        std::vector<std::string> left = filesIn(folder());
        // Saving may leave its lock file in the folder. It is no replay, so it is taken out; files
        // with foreign names stay in the list.
        std::erase(left, "replays.lock");
        return left;
    }

  private:
    ScratchDir scratch_;
};

TEST_F(ReplayFolder, WritesTheTextUnderTheGamesNameInAFolderItMakes) {
    const ReplaySaving saving = saveReplay("the text\n", endedAt(kEnd), folder(), std::nullopt);
    EXPECT_EQ(saving.error, "");
    EXPECT_EQ(saving.name, "2027-01-05-140500-classic-42.replay");
    EXPECT_EQ(readFile(folder() / saving.name), bytesOf("the text\n"));
}

TEST_F(ReplayFolder, GamesEndedInTheSameSecondTakeNamesOfTheirOwn) {
    const ReplaySaving first = saveReplay("first\n", endedAt(kEnd), folder(), std::nullopt);
    const ReplaySaving second = saveReplay("second\n", endedAt(kEnd), folder(), std::nullopt);
    // Takes number 3 by hand, so the next save has to pass over it to 4 and must not overwrite it.
    plant("2027-01-05-140500-classic-42-3.replay");
    const ReplaySaving fourth = saveReplay("fourth\n", endedAt(kEnd), folder(), std::nullopt);
    EXPECT_EQ(second.name, "2027-01-05-140500-classic-42-2.replay");
    EXPECT_EQ(fourth.name, "2027-01-05-140500-classic-42-4.replay");
    EXPECT_EQ(readFile(folder() / first.name), bytesOf("first\n"));
    EXPECT_EQ(readFile(folder() / second.name), bytesOf("second\n"));
    EXPECT_EQ(readFile(folder() / "2027-01-05-140500-classic-42-3.replay"), bytesOf("mine\n"));
}

TEST_F(ReplayFolder, KeepsTheRecordsReplaysAndTheLastTwentyOthersAndNothingElseIsTouched) {
    // These five games end at minutes 0 to 4 and the next 25 at minutes 5 to 29, so the first five
    // are the oldest when deletion starts.
    const std::vector<std::string> oldest = saveGames(5);
    const std::vector<std::string> named = {oldest[0], oldest[3]};
    // The .bak name carries 14:00:00, earlier than any game here. Were it taken for a replay of
    // the program, it would be among the first to go.
    const std::vector<std::string> foreign = {"holiday.replay", "notes.txt",
                                              "2027-01-05-140000-classic-42.replay.bak"};
    for (const std::string& name : foreign) {
        plant(name);
    }
    const std::vector<std::string> newer = saveGames(25, 5, named);

    std::vector<std::string> expected = named;
    // The two named replays do not use up places among the kept: the newest kKeptReplays stay
    // besides them, and the unnamed oldest[1], oldest[2] and oldest[4] are gone.
    expected.insert(expected.end(), newer.end() - kKeptReplays, newer.end());
    expected.insert(expected.end(), foreign.begin(), foreign.end());
    // The vectors are compared element by element, so the names gathered in three groups are put
    // in one order first.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(replaysLeft(), expected);
}

TEST_F(ReplayFolder, TheOrderIsTheEndsNotTheNamesSpelling) {
    // Of one second: "-10" is later than "-9", which a plain sort of the
    // names would get wrong.
    for (int game = 0; game < 12; ++game) {
        // std::nullopt keeps all twelve in place, however small kKeptReplays is, until the later
        // games are saved.
        ASSERT_EQ(saveReplay("x\n", endedAt(kEnd), folder(), std::nullopt).error, "");
    }
    // Twelve and kKeptReplays - 3 make nine too many, so numbers 1 to 9 of the shared second go
    // and 10 to 12 stay. In a plain sort "-42-10" comes before "-42-2", and 10 to 12 would be
    // deleted first.
    saveGames(kKeptReplays - 3, 1);
    const std::vector<std::string> left = replaysLeft();
    ASSERT_EQ(left.size(), kKeptReplays);
    for (const char* kept :
         {"2027-01-05-140500-classic-42-10.replay", "2027-01-05-140500-classic-42-11.replay",
          "2027-01-05-140500-classic-42-12.replay"}) {
        EXPECT_NE(std::find(left.begin(), left.end(), kept), left.end()) << kept;
    }
}

TEST_F(ReplayFolder, DeletesNothingWhenTheRecordsCouldNotBeRead) {
    // Five more than are kept, yet all must remain: any of them might be one that the unread
    // records name.
    saveGames(kKeptReplays + 5, 0, std::nullopt);
    EXPECT_EQ(replaysLeft().size(), kKeptReplays + 5);
}

TEST_F(ReplayFolder, AFolderThatCannotBeMadeIsAnErrorNamingIt) {
    // A plain file where the parent folder should be makes creating the folder fail on any
    // platform, with no need to change permissions.
    writeFile(folder().parent_path(), bytesOf("a file where the folder goes\n"));
    const ReplaySaving saving = saveReplay("x\n", endedAt(kEnd), folder(), std::nullopt);
    EXPECT_EQ(saving.name, "");
    EXPECT_NE(saving.error.find("cannot save the replay in "), std::string::npos) << saving.error;
    EXPECT_NE(saving.error.find("calvex"), std::string::npos) << saving.error;
}

}  // namespace
