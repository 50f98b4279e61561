// The replays in the running game: each game's recording handed to the
// records writer (records_writer.h) and saved on its thread in the replays
// folder (replay_folder.h), with this program's version; a save that failed
// is said on standard error once a run and shown as a notice each time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/replay/replay_log.h"
#include "shell/program/records_writer.h"

// The recording with the moment it was handed over, taken now; the records
// writer may come to it later.
RecordedReplay recordedNow(std::uint32_t gameNumber, std::shared_ptr<const ReplayLog> log);

// A store of one run's replays in the player's replays folder, named by the
// local date and time each game ended, keeping the replays the player's
// records name.
ReplayStore playerReplayStore();

// Posts the player a notice of each replay that could not be saved. Main
// thread.
void showStoredReplays(const std::vector<StoredReplay>& stored);
