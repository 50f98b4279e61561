// Where the replays live: the folder "replays" beside the records file
// ($XDG_DATA_HOME/calvex/replays/, else ~/.local/share/calvex/replays/;
// %APPDATA%\Calvex\replays\ on Windows), one file per game, named by the
// local date and time the game ended, its mode and its rows:
//
//   2027-01-05-140500-classic-42.replay
//   2027-01-05-140500-classic-42-2.replay    a second game of that second
//
// Such names hold nothing that Windows refuses in a file name. The folder
// keeps the replays the records name and, of the others, the last 20 games;
// after each replay it writes, it deletes the oldest of the others, and
// only files of names like the above: a file the program did not name so
// is never touched.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/replay/replay_log.h"

// How many replays the folder keeps beside those the records name.
inline constexpr std::size_t kKeptReplays = 20;

// The replays folder; empty when the system names no folder for the
// player's files.
std::filesystem::path replaysFolderPath();

// When and how the game ended, for its name.
struct ReplayNaming {
    // The end as seconds since 1970-01-01 UTC, and the local clock's
    // offset from UTC then.
    std::int64_t endedAt = 0;
    std::int32_t utcOffsetMinutes = 0;
    GameMode mode = GameMode::Classic;
    std::uint32_t rows = 0;
};

// The name of the replay, the number-th of its second and kind (from 1;
// the first has no number).
std::string replayFileName(const ReplayNaming& naming, int number = 1);

// Whether name is a replay's name as the program gives them.
bool isProgramReplayName(std::string_view name);

struct ReplaySaving {
    // The file name the replay took in the folder; empty when it failed.
    std::string name;
    // When it failed: why, naming the path and the system's words.
    std::string error;
};

// Writes the replay's text in the folder (made when missing) under the
// first free name of its game, through FileReplacement, holding the
// folder's lock file "replays.lock" so that two programs ending games in
// the same second take two names. Then deletes the oldest replays beyond
// kKeptReplays of those that namedByRecords does not hold; with no names
// (the records could not be read) it deletes none.
ReplaySaving saveReplay(const std::string& text, const ReplayNaming& naming,
                        const std::filesystem::path& folder,
                        const std::optional<std::vector<std::string>>& namedByRecords);

// Deletes the oldest of the program's replays in the folder beyond
// kKeptReplays, leaving those the records name.
void pruneReplays(const std::filesystem::path& folder,
                  const std::vector<std::string>& namedByRecords);
