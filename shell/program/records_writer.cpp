#include "shell/program/records_writer.h"

#include <utility>

#include "shell/platform/platform.h"

RecordsWriter::RecordsWriter(GameStore store, std::function<void()> answered,
                             ReplayStore storeReplay)
    : store_(std::move(store)),
      answered_(std::move(answered)),
      storeReplay_(std::move(storeReplay)),
      thread_([this] { storeHandedOverGames(); }) {}

RecordsWriter::~RecordsWriter() {
    finish();
}

void RecordsWriter::handOver(const effect::GameEnded& ended) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(ended);
    }
    handedOver_.notify_one();
}

// A writer without a replay store keeps no replays: one handed over is
// dropped rather than called on a store that is not there.
void RecordsWriter::handOver(RecordedReplay replay) {
    if (!storeReplay_) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(replay));
    }
    handedOver_.notify_one();
}

std::vector<StoredGame> RecordsWriter::takeAnswers() {
    const std::lock_guard lock(mutex_);
    return std::exchange(answers_, {});
}

std::vector<StoredReplay> RecordsWriter::takeReplayAnswers() {
    const std::lock_guard lock(mutex_);
    return std::exchange(replayAnswers_, {});
}

void RecordsWriter::endIntake() {
    {
        const std::lock_guard lock(mutex_);
        intakeEnded_ = true;
    }
    handedOver_.notify_one();
}

void RecordsWriter::finish() {
    endIntake();
    if (thread_.joinable()) {
        thread_.join();
    }
}

// The end of the intake ends the thread only once no game waits.
void RecordsWriter::storeHandedOverGames() {
    platform::nameCurrentThread("calvex-records");
    std::unique_lock lock(mutex_);
    while (true) {
        handedOver_.wait(lock, [this] { return intakeEnded_ || !waiting_.empty(); });
        if (waiting_.empty()) {
            lock.unlock();
            storeWaitingRecord();
            return;
        }
        const HandedOver next = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        std::visit([this](const auto& handedOver) { store(handedOver); }, next);
        lock.lock();
    }
}

void RecordsWriter::store(const effect::GameEnded& ended) {
    storeWaitingRecord();
    if (lastReplay_ && lastReplay_->gameNumber == ended.gameNumber) {
        effect::GameEnded named = ended;
        named.result.replay = std::exchange(lastReplay_, std::nullopt)->name;
        answer(store_(named));
        return;
    }
    if (storeReplay_) {
        recordWaiting_ = ended;
        return;
    }
    answer(store_(ended));
}

void RecordsWriter::store(const RecordedReplay& replay) {
    StoredReplay stored = storeReplay_(replay);
    {
        const std::lock_guard lock(mutex_);
        replayAnswers_.push_back(stored);
    }
    if (recordWaiting_ && recordWaiting_->gameNumber == replay.gameNumber) {
        effect::GameEnded named = *std::exchange(recordWaiting_, std::nullopt);
        named.result.replay = stored.name;
        answer(store_(named));
        return;
    }
    storeWaitingRecord();
    lastReplay_ = std::move(stored);
    answered_();
}

void RecordsWriter::storeWaitingRecord() {
    if (recordWaiting_) {
        answer(store_(*std::exchange(recordWaiting_, std::nullopt)));
    }
}

void RecordsWriter::answer(StoredGame stored) {
    {
        const std::lock_guard lock(mutex_);
        answers_.push_back(std::move(stored));
    }
    answered_();
}
