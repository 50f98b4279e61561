// What the store of the player's replays does with each game's recording:
// the replay written in the replays folder with this program's version,
// the replays the records name kept, and a save that failed said.
#include "shell/program/replay_keeper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "in_scratch_dir.h"
#include "scoped_environment.h"
#include "shell/profile/profile_paths.h"
#include "shell/program/player_notices.h"
#include "shell/replay/replay_folder.h"
#include "shell/replay/replay_text.h"

namespace {

// Binary mode keeps the bytes as written, line ends included. A file that cannot be opened gives
// an empty string, not an error, so a missing replay only shows up when the text is parsed.
std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class PlayerReplayStore : public InScratchDir {
  protected:
    // The members are built before this body runs, so store_ exists before the data home points
    // into the scratch folder. The tests therefore rely on the store finding its folder at each
    // save, not when it is made.
    PlayerReplayStore() { setDataHome(scratch() / "data"); }

    // Both variables get the same folder, so the redirection holds whether the platform reads the
    // XDG variable or the Windows one.
    void setDataHome(const std::filesystem::path& folder) {
        environment_.set("XDG_DATA_HOME", folder.string());
        environment_.set("APPDATA", folder.string());
    }

    static ReplayLog gameOf(std::uint32_t rows) {
        ReplayLog log;
        // Deliberately not this program's version, so a store that kept it would fail the
        // comparison with CALVEX_VERSION.
        log.programVersion = "whatever the game left";
        log.events = {{4, ReplayEventKind::keyDown, 32}};
        log.result = {ReplayEnd::gameOver, 700, GameMode::Challenge, rows, 2, 20, 7000};
        return log;
    }

    // Stores the next game's replay, one minute after the one before.
    StoredReplay storeReplay(std::uint32_t rows) {
        ++gameNumber_;
        // The time is in Unix seconds: game 1 ends at 1798783500 + 60, which is 2027-01-01
        // 06:06:00 UTC, the time written in the records line below.
        const RecordedReplay recorded{gameNumber_, std::make_shared<const ReplayLog>(gameOf(rows)),
                                      1798783500 + 60 * gameNumber_};
        StoredReplay stored = store_(recorded);
        EXPECT_EQ(stored.gameNumber, gameNumber_);
        return stored;
    }

    // Throws if the replays folder does not exist, so call it after a save that worked. The order
    // of the names is unspecified.
    std::vector<std::string> replaysLeft() const {
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(replaysFolderPath())) {
            if (entry.path().extension() == ".replay") {
                left.push_back(entry.path().filename().string());
            }
        }
        return left;
    }

  private:
    ScopedEnvironment environment_;
    ReplayStore store_ = playerReplayStore();
    std::uint32_t gameNumber_ = 0;
};

TEST_F(PlayerReplayStore, WritesTheReplayWithThisProgramsVersionUnderTheGamesName) {
    const StoredReplay stored = storeReplay(42);
    EXPECT_EQ(stored.problem, "");
    EXPECT_TRUE(isProgramReplayName(stored.name)) << stored.name;
    EXPECT_TRUE(stored.name.ends_with("-challenge-42.replay")) << stored.name;

    const ReplayText parsed =
        parseReplay(textOf(replaysFolderPath() / stored.name), CALVEX_VERSION);
    // Stops here on a bad line, since the digest and the log mean little once parsing has failed.
    ASSERT_EQ(parsed.badLine, 0u) << parsed.problem;
    EXPECT_TRUE(parsed.digestMatches);
    ReplayLog expected = gameOf(42);
    expected.programVersion = CALVEX_VERSION;
    EXPECT_EQ(parsed.log, expected);
}

TEST_F(PlayerReplayStore, KeepsTheReplaysTheRecordsNameBesideTheLastTwentyOthers) {
    // Saved first, so it is the oldest replay and would be the first to go if age alone decided.
    const std::string named = storeReplay(1).name;
    std::filesystem::create_directories(recordsFilePath().parent_path());
    std::ofstream(recordsFilePath(), std::ios::binary)
        << "# calvex records 1\nchallenge\t1\t2\t20\t7\t2027-01-01T06:06:00+00:00\t" << named
        << "\n";
    // The count must exceed kKeptReplays, or nothing would have to be dropped and the size check
    // below would prove nothing.
    for (int game = 0; game < 25; ++game) {
        EXPECT_EQ(storeReplay(2).problem, "");
    }
    const std::vector<std::string> left = replaysLeft();
    EXPECT_EQ(left.size(), kKeptReplays + 1);
    EXPECT_NE(std::find(left.begin(), left.end(), named), left.end()) << named;
}

TEST_F(PlayerReplayStore, KeepsEveryReplayWhileTheRecordsCannotBeRead) {
    std::filesystem::create_directories(recordsFilePath().parent_path());
    // Without readable records the store cannot tell which replays are named, so it must drop
    // none, even two past the limit.
    std::ofstream(recordsFilePath(), std::ios::binary) << "not a records file\n";
    for (std::size_t game = 0; game < kKeptReplays + 2; ++game) {
        EXPECT_EQ(storeReplay(2).problem, "");
    }
    EXPECT_EQ(replaysLeft().size(), kKeptReplays + 2);
}

TEST_F(PlayerReplayStore, AnswersASaveThatFailedSaysItOnceAndPostsANoticeEachTime) {
    // A plain file stands where the data folder should be, so no folder can be made beneath it and
    // each save fails whatever the user's permissions.
    std::ofstream(scratch() / "a file") << "not a folder\n";
    setDataHome(scratch() / "a file");
    playerNotices().clear();
    testing::internal::CaptureStderr();
    std::vector<StoredReplay> stored;
    for (int game = 0; game < 2; ++game) {
        stored.push_back(storeReplay(5));
        EXPECT_EQ(stored.back().name, "");
        EXPECT_TRUE(stored.back().problem.starts_with("cannot save the replay in "))
            << stored.back().problem;
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(said.starts_with("calvex: the replay is not saved: cannot save the replay in "))
        << said;
    // Two failed saves but a single line end: the second is reported in its answer only.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

    showStoredReplays(stored);
    const std::vector<std::string> shown = currentNotices();
    ASSERT_EQ(shown.size(), 1u) << "one notice at a time, the other waits its turn";
    EXPECT_NE(shown[0].find(stored[0].problem), std::string::npos) << shown[0];
    playerNotices().clear();
}

}  // namespace
