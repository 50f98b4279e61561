#include "shell/program/records_writer.h"

#include <utility>

#include "shell/platform/platform.h"

RecordsWriter::RecordsWriter(GameStore store, std::function<void()> answered)
    : store_(std::move(store)),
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

std::vector<StoredGame> RecordsWriter::takeAnswers() {
    const std::lock_guard lock(mutex_);
    return std::exchange(answers_, {});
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
            return;
        }
        const effect::GameEnded ended = waiting_.front();
        waiting_.pop_front();
        lock.unlock();
        StoredGame stored = store_(ended);
        lock.lock();
        answers_.push_back(std::move(stored));
        lock.unlock();
        answered_();
        lock.lock();
    }
}
