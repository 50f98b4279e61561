// Writes the replay of a scripted game that soon ends in a game over, made
// by this build's version, to the file named: a replay for the tests of the
// real program to watch.
#include <cstdio>
#include <fstream>

#include "game/replay/replay_log.h"
#include "scripted_game.h"
#include "shell/replay/replay_text.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: scripted_replay_writer FILE\n", stderr);
        return 2;
    }
    GameScript script;
    script.ticks = 3000;
    script.careless = true;
    ReplayLog log = playScriptedGame(script);
    log.programVersion = CALVEX_VERSION;
    std::ofstream out(argv[1], std::ios::binary);
    out << formatReplay(log);
    out.close();
    return out ? 0 : 1;
}
