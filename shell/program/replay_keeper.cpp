/*
 * Saves each game's recording and tells the player when that fails. recordedNow pairs the shared
 * log with the present time, the store made by playerReplayStore formats it and writes it to the
 * replays folder, and showStoredReplays turns the failed answers into notices.
 */
#include "shell/program/replay_keeper.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "shell/profile/records_store.h"
#include "shell/program/player_notices.h"
#include "shell/program/record_keeper.h"
#include "shell/replay/replay_folder.h"
#include "shell/replay/replay_text.h"

namespace {

// The replays the records name; none when the records cannot be read,
// so that no replay they might name is deleted.
std::optional<std::vector<std::string>> replaysOfRecords() {
    const RecordsLoad load = loadRecords();
    // One diagnostic is enough to give none, even when some records were read; an empty list means
    // instead that the records were read and name no replay.
    if (!load.diagnostics.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const GameRecord& record : load.records) {
        if (!record.replay.empty()) {
            names.push_back(record.replay);
        }
    }
    return names;
}

ReplaySaving saveInPlayerFolder(const RecordedReplay& recorded) {
    const std::filesystem::path folder = replaysFolderPath();
    if (folder.empty()) {
        return {{}, "cannot save the replay: the system names no folder for the replays"};
    }
    // The log is shared and const, so the version goes on a copy.
    ReplayLog log = *recorded.log;
    log.programVersion = CALVEX_VERSION;
    // An empty record is stamped just to learn the UTC offset at the moment the game ended.
    const ReplayNaming naming{recorded.endedAt,
                              stampedAt(GameRecord{}, recorded.endedAt).utcOffsetMinutes,
                              log.result.mode, log.result.rows};
    return saveReplay(formatReplay(log), naming, folder, replaysOfRecords());
}

}  // namespace

RecordedReplay recordedNow(std::uint32_t gameNumber, std::shared_ptr<const ReplayLog> log) {
    using namespace std::chrono;
    const std::int64_t now = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    return {gameNumber, std::move(log), now};
}

ReplayStore playerReplayStore() {
    // The flag lives in the closure, hence mutable: the first failure turns it, and later ones
    // skip the print but still carry their error in the answer.
    return [failureSaid = false](const RecordedReplay& recorded) mutable {
        const ReplaySaving saving = saveInPlayerFolder(recorded);
        if (!saving.error.empty() && !std::exchange(failureSaid, true)) {
            std::fprintf(stderr, "calvex: the replay is not saved: %s\n", saving.error.c_str());
        }
        return StoredReplay{recorded.gameNumber, saving.name, saving.error};
    };
}

void showStoredReplays(const std::vector<StoredReplay>& stored) {
    for (const StoredReplay& replay : stored) {
        if (!replay.problem.empty()) {
            postFileNotices(Text::NoticeReplayFile, {replay.problem});
        }
    }
}
