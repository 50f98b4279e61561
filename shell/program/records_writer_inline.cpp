// The records writer of a program with one thread (the page): each game is
// stored the moment it is handed over, and its answer waits for the main
// loop as the writer thread's answers do. Storing takes a few milliseconds
// in the page's memory file system, well within one frame.
#include "shell/program/records_writer.h"

#include <utility>

RecordsWriter::RecordsWriter(GameStore store, std::function<void()> answered)
    : store_(std::move(store)), answered_(std::move(answered)) {}

RecordsWriter::~RecordsWriter() {
    finish();
}

void RecordsWriter::handOver(const effect::GameEnded& ended) {
    StoredGame stored = store_(ended);
    {
        const std::lock_guard lock(mutex_);
        answers_.push_back(std::move(stored));
    }
    answered_();
}

std::vector<StoredGame> RecordsWriter::takeAnswers() {
    const std::lock_guard lock(mutex_);
    return std::exchange(answers_, {});
}

void RecordsWriter::endIntake() {
    const std::lock_guard lock(mutex_);
    intakeEnded_ = true;
}

void RecordsWriter::finish() {
    endIntake();
}
