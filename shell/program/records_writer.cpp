#include "shell/program/records_writer.h"

#include <utility>

#include "shell/platform/platform.h"

RecordsWriter::RecordsWriter(GameStore store, std::function<void()> answered,
                             ReplayStore storeReplay)
    : pairing_(std::move(store), std::move(storeReplay)),
      answered_(std::move(answered)),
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
    if (!pairing_.keepsReplays()) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(replay));
    }
    handedOver_.notify_one();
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
            post(pairing_.storeWaitingRecord());
            return;
        }
        const HandedOver next = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        post(std::visit([this](const auto& handedOver) { return pairing_.store(handedOver); },
                        next));
        lock.lock();
    }
}
