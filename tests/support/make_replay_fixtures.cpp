// Writes the replays of tests/replays/ into the folder given as the only
// argument: scripted games (scripted_game.h) that together play both modes,
// clear four rows at once, reach level 7 and end in a game over. Their
// program line names this build's version; the same build writes the same
// bytes each time.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "scripted_game.h"
#include "shell/replay/replay_text.h"

namespace {

struct Fixture {
    const char* name;
    GameScript script;
};

GameScript scripted(const std::function<void(GameScript&)>& change) {
    GameScript script;
    change(script);
    return script;
}

std::vector<Fixture> fixtures() {
    return {
        {"classic-to-level-7", scripted([](GameScript& s) { s.ticks = 60000; })},
        {"challenge", scripted([](GameScript& s) {
             s.mode = GameMode::Challenge;
             s.ticks = 4000;
             s.pause = TickSpan{1500, 1800};
         })},
        {"four-rows", scripted([](GameScript& s) {
             s.ticks = 12000;
             s.buildForFourRows = true;
             s.seed = 2;
         })},
        {"game-over", scripted([](GameScript& s) {
             s.ticks = 60000;
             s.careless = true;
             s.startingLevel = 4;
             s.mode = GameMode::Challenge;
         })},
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
        ReplayLog log = playScriptedGame(fixture.script);
        log.programVersion = CALVEX_VERSION;
        written =
            write(folder / (std::string(fixture.name) + ".replay"), formatReplay(log)) && written;
    }
    return written ? 0 : 1;
}
