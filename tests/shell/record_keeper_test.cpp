// What the store of the player's records answers for each game over: the
// place the result took among the records of its mode, or none, and whether
// the records could be saved.
#include "shell/program/record_keeper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "in_scratch_dir.h"
#include "scoped_environment.h"
#include "shell/profile/records_store.h"

namespace {

class PlayerRecordsStore : public InScratchDir {
  protected:
    PlayerRecordsStore() { setDataHome(scratch() / "data"); }

    // The folder the player's data is kept in, on either system.
    void setDataHome(const std::filesystem::path& folder) {
        environment_.set("XDG_DATA_HOME", folder.string());
        environment_.set("APPDATA", folder.string());
    }

    // Stores the next game, one second after the one before.
    StoredGame storeGame(GameMode mode, std::uint32_t rows) {
        ++gameNumber_;
        GameRecord result{mode, rows, 1, 30, 90, 1798783500 + gameNumber_, 0, {}};
        StoredGame stored = store_(effect::GameEnded{gameNumber_, result});
        EXPECT_EQ(stored.answer.gameNumber, gameNumber_);
        return stored;
    }

  private:
    ScopedEnvironment environment_;
    GameStore store_ = playerRecordsStore();
    std::uint32_t gameNumber_ = 0;
};

TEST_F(PlayerRecordsStore, AnswersThePlaceEachResultTookAmongTheTenBestOfItsMode) {
    const struct {
        GameMode mode;
        std::uint32_t rows;
        std::optional<int> place;
    } games[] = {
        {GameMode::Classic, 50, 1},
        {GameMode::Classic, 30, 2},
        {GameMode::Classic, 40, 2},
        {GameMode::Challenge, 5, 1},
        {GameMode::Classic, 60, 1},
        {GameMode::Classic, 29, 5},
        {GameMode::Classic, 28, 6},
        {GameMode::Classic, 27, 7},
        {GameMode::Classic, 26, 8},
        {GameMode::Classic, 25, 9},
        {GameMode::Classic, 24, 10},
        {GameMode::Classic, 10, std::nullopt},
        {GameMode::Classic, 24, std::nullopt},  // the earlier of equal results ranks first
        {GameMode::Classic, 35, 4},
        {GameMode::Challenge, 4, 2},
    };
    for (const auto& game : games) {
        SCOPED_TRACE(testing::Message() << game.rows << " rows");
        const StoredGame stored = storeGame(game.mode, game.rows);
        EXPECT_EQ(stored.answer.recordsPlace, game.place);
        EXPECT_FALSE(stored.answer.saveFailed);
        EXPECT_EQ(stored.records.empty(), !game.place) << "the records come with a place";
    }
    const RecordsLoad load = loadRecords();
    EXPECT_EQ(load.records.size(), 12u);
}

TEST_F(PlayerRecordsStore, AnswersASaveThatFailedAndSaysItOnce) {
    std::ofstream(scratch() / "a file") << "not a folder\n";
    setDataHome(scratch() / "a file");
    testing::internal::CaptureStderr();
    for (int game = 0; game < 3; ++game) {
        const StoredGame stored = storeGame(GameMode::Classic, 50);
        EXPECT_TRUE(stored.answer.saveFailed);
        EXPECT_EQ(stored.answer.recordsPlace, std::nullopt);
        EXPECT_TRUE(stored.records.empty());
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(said.starts_with("calvex: the records are not saved: cannot save the result in "))
        << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
