// The answers of either records writer (the threaded one, or the page's
// inline one): posted by the one that stores, taken by the main loop.
#include "shell/program/records_writer.h"

#include <iterator>
#include <utility>

std::vector<StoredGame> RecordsWriter::takeAnswers() {
    const std::lock_guard lock(mutex_);
    return std::exchange(answers_, {});
}

std::vector<StoredReplay> RecordsWriter::takeReplayAnswers() {
    const std::lock_guard lock(mutex_);
    return std::exchange(replayAnswers_, {});
}

// The answers go before the wake-up, so that the main loop woken finds them.
void RecordsWriter::post(StoringAnswers answers) {
    if (answers.empty()) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        answers_.insert(answers_.end(), std::make_move_iterator(answers.games.begin()),
                        std::make_move_iterator(answers.games.end()));
        replayAnswers_.insert(replayAnswers_.end(),
                              std::make_move_iterator(answers.replays.begin()),
                              std::make_move_iterator(answers.replays.end()));
    }
    answered_();
}
