// Writes the replays of tests/replays/ into the folder given as the only
// argument: scripted games (scripted_game.h) that together play both modes,
// clear four rows at once, reach level 7 and end in a game over; a game that
// no longer does what it is there for is not written, and the status is 1.
// Their program line names this build's version; the same build writes the
// same bytes each time.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/piece_lifecycle.h"
#include "scripted_game.h"
#include "shell/replay/replay_text.h"

namespace {

// What a game showed: its recording and the rows cleared after each lock.
struct Played {
    ReplayLog log;
    std::vector<std::uint32_t> rowsAtLocks;
};

struct Fixture {
    const char* name;
    GameScript script;
    // What the game is there for.
    std::function<bool(const Played&)> shows;
};

bool clearedFourAtOnce(const Played& played) {
    for (std::size_t lock = 1; lock < played.rowsAtLocks.size(); ++lock) {
        if (played.rowsAtLocks[lock] == played.rowsAtLocks[lock - 1] + 4) {
            return true;
        }
    }
    return false;
}

Played play(const GameScript& script) {
    Played played;
    // Called with the game lock held.
    setLockWatcher([&played] { played.rowsAtLocks.push_back(gameState.linesCleared); });
    played.log = playScriptedGame(script);
    setLockWatcher({});
    return played;
}

GameScript scripted(const std::function<void(GameScript&)>& change) {
    GameScript script;
    change(script);
    return script;
}

std::vector<Fixture> fixtures() {
    return {
        {"classic-to-level-7", scripted([](GameScript& s) { s.ticks = 60000; }),
         [](const Played& p) {
             return p.log.start.mode == GameMode::Classic && p.log.start.level == 1 &&
                    p.log.result.level == 7;
         }},
        {"challenge", scripted([](GameScript& s) {
             s.mode = GameMode::Challenge;
             s.ticks = 4000;
             s.pause = TickSpan{1500, 1800};
         }),
         [](const Played& p) { return p.log.result.mode == GameMode::Challenge; }},
        {"four-rows", scripted([](GameScript& s) {
             s.ticks = 12000;
             s.buildForFourRows = true;
             s.seed = 2;
         }),
         clearedFourAtOnce},
        {"game-over", scripted([](GameScript& s) {
             s.ticks = 60000;
             s.careless = true;
             s.startingLevel = 4;
             s.mode = GameMode::Challenge;
         }),
         [](const Played& p) { return p.log.result.end == ReplayEnd::gameOver; }},
    };
}

bool write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: could not write it\n", path.string().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool written = true;
    for (const Fixture& fixture : fixtures()) {
        Played played = play(fixture.script);
        if (!fixture.shows(played)) {
            std::fprintf(stderr, "%s: the game no longer does what it is there for\n",
                         fixture.name);
            written = false;
            continue;
        }
        ReplayLog& log = played.log;
        log.programVersion = CALVEX_VERSION;
        written =
            write(folder / (std::string(fixture.name) + ".replay"), formatReplay(log)) && written;
    }
    return written ? 0 : 1;
}
