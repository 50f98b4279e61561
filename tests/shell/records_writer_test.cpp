// The records writer's thread: every game handed over is stored there, in
// the order handed over, while the threads that hand games over and take
// the answers never wait for a store; the end waits for every game.
#include "shell/program/records_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "permits.h"
#include "test_deadline.h"

namespace {

effect::GameEnded game(std::uint32_t number) {
    return {number, GameRecord{GameMode::Classic, number * 10, 2, number * 3, 60, 0, 0, {}}};
}

// What the test's store answers for a game: a place of its own number.
StoredGame answerFor(std::uint32_t number) {
    return {
        {number, static_cast<int>(number), false}, {game(number).result}, GameMode::Classic, {}};
}

std::vector<StoredGame> answersFor(const std::vector<std::uint32_t>& numbers) {
    std::vector<StoredGame> answers;
    answers.reserve(numbers.size());
    for (const std::uint32_t number : numbers) {
        answers.push_back(answerFor(number));
    }
    return answers;
}

// A writer whose store notes each game and the thread it runs on, and, when
// held, lets each store end only when the test lets one pass.
class RecordsWriterThread : public testing::Test {
  protected:
    explicit RecordsWriterThread(bool held = false) : held_(held) {}

    void waitForAStoreToBegin() { began_.take(); }
    void letStoresPass(int count) { pass_.give(count); }
    void waitForAnAnswer() { answered_.take(); }

    std::vector<std::uint32_t> gamesStored() {
        const std::lock_guard lock(mutex_);
        return stored_;
    }

    std::vector<std::thread::id> storeThreads() {
        const std::lock_guard lock(mutex_);
        return storeThreads_;
    }

  private:
    StoredGame store(const effect::GameEnded& ended) {
        {
            const std::lock_guard lock(mutex_);
            stored_.push_back(ended.gameNumber);
            storeThreads_.push_back(std::this_thread::get_id());
        }
        began_.give();
        if (held_) {
            pass_.take();
        }
        return answerFor(ended.gameNumber);
    }

    TestDeadline deadline_{kTestDeadline};
    const bool held_;
    std::mutex mutex_;
    std::vector<std::uint32_t> stored_;
    std::vector<std::thread::id> storeThreads_;
    Permits began_;
    Permits pass_;
    Permits answered_;

  protected:
    // Last, so that it ends first, while its store's parts still stand.
    RecordsWriter writer_{[this](const effect::GameEnded& ended) { return store(ended); },
                          [this] { answered_.give(); }};
};

class HeldRecordsWriterThread : public RecordsWriterThread {
  protected:
    HeldRecordsWriterThread() : RecordsWriterThread(true) {}
};

TEST_F(RecordsWriterThread, AWriterWithoutAReplayStoreDropsReplaysAndStoresEveryRecord) {
    writer_.handOver(RecordedReplay{1, std::make_shared<const ReplayLog>(), 0});
    writer_.handOver(game(1));
    writer_.finish();
    EXPECT_EQ(gamesStored(), (std::vector<std::uint32_t>{1}));
    EXPECT_TRUE(writer_.takeReplayAnswers().empty());
}

TEST_F(RecordsWriterThread, StoresEveryGameOnItsOwnThreadAndAnswersInTheOrderHandedOver) {
    for (const std::uint32_t number : {1u, 2u, 3u}) {
        writer_.handOver(game(number));
    }
    writer_.finish();
    EXPECT_EQ(gamesStored(), (std::vector<std::uint32_t>{1, 2, 3}));
    for (const std::thread::id thread : storeThreads()) {
        EXPECT_NE(thread, std::this_thread::get_id()) << "a store on the thread that handed over";
    }
    EXPECT_EQ(writer_.takeAnswers(), answersFor({1, 2, 3}));
    EXPECT_TRUE(writer_.takeAnswers().empty()) << "each answer is taken once";
}

// Were either to wait for the store in progress, the test would never end.
TEST_F(HeldRecordsWriterThread, HandingOverAndTakingAnswersWaitForNoStore) {
    writer_.handOver(game(1));
    waitForAStoreToBegin();
    writer_.handOver(game(2));
    EXPECT_TRUE(writer_.takeAnswers().empty());
    letStoresPass(1);
    waitForAnAnswer();
    EXPECT_EQ(writer_.takeAnswers(), answersFor({1})) << "the answer is posted before its wake-up";
    waitForAStoreToBegin();
    EXPECT_TRUE(writer_.takeAnswers().empty());
    letStoresPass(1);
    waitForAnAnswer();
    EXPECT_EQ(writer_.takeAnswers(), answersFor({2}));
}

// The intake ends while the first store is in progress and two games wait
// behind it: the end waits for all three.
TEST_F(HeldRecordsWriterThread, TheEndWaitsForTheStoreInProgressAndEveryGameWaiting) {
    for (const std::uint32_t number : {1u, 2u, 3u}) {
        writer_.handOver(game(number));
    }
    waitForAStoreToBegin();
    writer_.endIntake();
    letStoresPass(3);
    writer_.finish();
    EXPECT_EQ(gamesStored(), (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(writer_.takeAnswers(), answersFor({1, 2, 3}));
}

// A writer of records and replays whose stores note what they stored: each
// replay takes the name "game-N.replay", or none for the games in
// failing_, and each record the replay name it came with.
class RecordsAndReplaysWriter : public testing::Test {
  protected:
    static RecordedReplay replay(std::uint32_t number) {
        return {number, std::make_shared<const ReplayLog>(), 1798783500};
    }

    // The game numbers and replay names of the records, in the order stored.
    std::vector<std::pair<std::uint32_t, std::string>> recordsStored() {
        const std::lock_guard lock(mutex_);
        return records_;
    }

    std::vector<std::uint32_t> failing_;

  private:
    StoredGame storeRecord(const effect::GameEnded& ended) {
        const std::lock_guard lock(mutex_);
        records_.emplace_back(ended.gameNumber, ended.result.replay);
        return answerFor(ended.gameNumber);
    }

    StoredReplay storeReplay(const RecordedReplay& recorded) {
        if (std::find(failing_.begin(), failing_.end(), recorded.gameNumber) != failing_.end()) {
            return {recorded.gameNumber, {}, "the disk is full"};
        }
        return {recorded.gameNumber, "game-" + std::to_string(recorded.gameNumber) + ".replay", {}};
    }

    TestDeadline deadline_{kTestDeadline};
    std::mutex mutex_;
    std::vector<std::pair<std::uint32_t, std::string>> records_;

  protected:
    // Last, so that it ends first, while its stores' parts still stand.
    RecordsWriter writer_{[this](const effect::GameEnded& ended) { return storeRecord(ended); },
                          [] {},
                          [this](const RecordedReplay& recorded) { return storeReplay(recorded); }};
};

using Named = std::vector<std::pair<std::uint32_t, std::string>>;

TEST_F(RecordsAndReplaysWriter, ARecordNamesItsGamesReplayHandedOverBeforeOrAfterIt) {
    writer_.handOver(replay(1));
    writer_.handOver(game(1));
    writer_.handOver(game(2));
    writer_.handOver(replay(2));
    writer_.finish();
    EXPECT_EQ(recordsStored(), (Named{{1, "game-1.replay"}, {2, "game-2.replay"}}));
    EXPECT_EQ(writer_.takeAnswers(), answersFor({1, 2}));
    EXPECT_EQ(writer_.takeReplayAnswers(),
              (std::vector<StoredReplay>{{1, "game-1.replay", {}}, {2, "game-2.replay", {}}}));
}

// A game that left before its game over has a replay and no record; a
// record whose replay never comes is stored all the same.
TEST_F(RecordsAndReplaysWriter, ARecordIsStoredWithoutANameWhenItsReplayDoesNotCome) {
    writer_.handOver(game(1));
    writer_.handOver(replay(2));
    writer_.handOver(game(3));
    writer_.handOver(game(4));
    writer_.finish();
    EXPECT_EQ(recordsStored(), (Named{{1, ""}, {3, ""}, {4, ""}}));
    EXPECT_EQ(writer_.takeAnswers(), answersFor({1, 3, 4}));
}

TEST_F(RecordsAndReplaysWriter, AReplayThatCannotBeSavedLeavesTheRecordWithoutAName) {
    failing_ = {1};
    writer_.handOver(game(1));
    writer_.handOver(replay(1));
    writer_.finish();
    EXPECT_EQ(recordsStored(), (Named{{1, ""}}));
    EXPECT_EQ(writer_.takeReplayAnswers(),
              (std::vector<StoredReplay>{{1, {}, "the disk is full"}}));
}

}  // namespace
