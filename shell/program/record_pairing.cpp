/*
 * Matches a record with its replay by game number, holding at most one record that waits and one
 * replay already stored. Each is taken out with std::exchange, so neither is used twice. A call
 * may answer for an earlier game, or give nothing while a record waits, so callers must end with
 * storeWaitingRecord.
 */
#include "shell/program/record_pairing.h"

#include <utility>

namespace {

effect::GameEnded namedAfter(effect::GameEnded ended, const StoredReplay& replay) {
    ended.result.replay = replay.name;
    return ended;
}

}  // namespace

RecordPairing::RecordPairing(GameStore store, ReplayStore storeReplay)
    : store_(std::move(store)), storeReplay_(std::move(storeReplay)) {}

StoringAnswers RecordPairing::store(const effect::GameEnded& ended) {
    StoringAnswers answers;
    // A record still waiting belongs to what came before, so it is stored first and the records
    // keep their order.
    storeWaitingRecordInto(answers);
    if (lastReplay_ && lastReplay_->gameNumber == ended.gameNumber) {
        const StoredReplay replay = *std::exchange(lastReplay_, std::nullopt);
        answers.games.push_back(store_(namedAfter(ended, replay)));
        return answers;
    }
    if (keepsReplays()) {
        recordWaiting_ = ended;
        return answers;
    }
    answers.games.push_back(store_(ended));
    return answers;
}

StoringAnswers RecordPairing::store(const RecordedReplay& replay) {
    StoringAnswers answers;
    // The replay is stored before its record because the record needs the name this gives.
    StoredReplay stored = storeReplay_(replay);
    answers.replays.push_back(stored);
    if (recordWaiting_ && recordWaiting_->gameNumber == replay.gameNumber) {
        const effect::GameEnded waiting = *std::exchange(recordWaiting_, std::nullopt);
        answers.games.push_back(store_(namedAfter(waiting, stored)));
        return answers;
    }
    // If record 7 waits and replay 8 comes, record 7 is stored unnamed and replay 8 is kept for
    // record 8.
    storeWaitingRecordInto(answers);
    lastReplay_ = std::move(stored);
    return answers;
}

StoringAnswers RecordPairing::storeWaitingRecord() {
    StoringAnswers answers;
    storeWaitingRecordInto(answers);
    return answers;
}

void RecordPairing::storeWaitingRecordInto(StoringAnswers& answers) {
    if (recordWaiting_) {
        answers.games.push_back(store_(*std::exchange(recordWaiting_, std::nullopt)));
    }
}
