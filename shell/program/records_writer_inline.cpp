// The records writer of a program with one thread (the page): each game and
// each replay is stored the moment it is handed over, and the answers wait
// for the main loop as the writer thread's answers do. Storing takes a few
// milliseconds in the page's memory file system, well within one frame.
#include "shell/program/records_writer.h"

#include <utility>

RecordsWriter::RecordsWriter(GameStore store, std::function<void()> answered,
                             ReplayStore storeReplay)
    : pairing_(std::move(store), std::move(storeReplay)), answered_(std::move(answered)) {}

RecordsWriter::~RecordsWriter() {
    finish();
}

void RecordsWriter::handOver(const effect::GameEnded& ended) {
    post(pairing_.store(ended));
}

void RecordsWriter::handOver(RecordedReplay replay) {
    if (pairing_.keepsReplays()) {
        post(pairing_.store(replay));
    }
}

// A second end stores nothing more.
void RecordsWriter::endIntake() {
    if (!std::exchange(intakeEnded_, true)) {
        post(pairing_.storeWaitingRecord());
    }
}

void RecordsWriter::finish() {
    endIntake();
}
