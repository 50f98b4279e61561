// Replays of ten-minute games. A busy made-up one (a key pressed or let go
// every 125 ms, with a late round now and then): the time its text takes to
// write and to read back strictly with its digest. The scripted player's
// game of ten minutes at about a piece a second to level 7: its replay's
// size (the goal is under 64 KiB), its playback in the process, and
// `calvex --verify-replay` of it as a whole process (the goal is under
// 100 ms), each beside the 600 s the game takes to play at 1x: the counter
// x_real_time says how many times faster than real time it is.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "game/replay/replay_playback.h"
#include "game/virtual_keys.h"
#include "scratch_dir.h"
#include "scripted_game.h"
#include "shell/replay/replay_text.h"

extern char** environ;

namespace {

constexpr std::uint64_t kTenMinutes = 60000;  // ticks of 10 ms
constexpr double kTenMinutesOfPlay = 600.0;   // seconds at 1x
constexpr std::size_t kSizeGoal = std::size_t{64} * 1024;

ReplayLog busyTenMinuteGame() {
    ReplayLog log;
    log.programVersion = "1.0.0";
    log.start.seed = 2027;
    constexpr int kKeys[] = {vk::Left, vk::Right, vk::Up, vk::Down, vk::Space};
    int key = 0;
    for (std::uint64_t tick = 0; tick < kTenMinutes; tick += 25) {
        const int code = kKeys[key++ % 5];
        log.events.push_back({tick, ReplayEventKind::keyDown, code});
        log.events.push_back({tick + 12, ReplayEventKind::keyUp, code});
        if (tick % 6000 == 0) {
            log.events.push_back({tick + 13, ReplayEventKind::lateRound, 2});
        }
    }
    log.result = {ReplayEnd::gameOver, kTenMinutes, GameMode::Classic, 150, 6, 400, 600000};
    return log;
}

// The scripted player's ten minutes, played once.
const ReplayLog& scriptedTenMinuteGame() {
    static const ReplayLog log = [] {
        GameScript script;
        script.ticks = kTenMinutes;
        ReplayLog played = playScriptedGame(script);
        played.programVersion = CALVEX_VERSION;
        return played;
    }();
    return log;
}

void countRealTimes(benchmark::State& state) {
    state.counters["x_real_time"] =
        benchmark::Counter(kTenMinutesOfPlay, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_WriteTenMinuteReplay(benchmark::State& state) {
    const ReplayLog log = busyTenMinuteGame();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = formatReplay(log);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["events"] = static_cast<double>(log.events.size());
}
BENCHMARK(BM_WriteTenMinuteReplay)->Unit(benchmark::kMicrosecond);

void BM_ReadTenMinuteReplay(benchmark::State& state) {
    const std::string text = formatReplay(busyTenMinuteGame());
    for (auto _ : state) {
        const ReplayText parsed = parseReplay(text, "1.0.0");
        if (parsed.badLine != 0 || !parsed.digestMatches) {
            state.SkipWithError(parsed.problem.c_str());
        }
        benchmark::DoNotOptimize(parsed.log.events.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadTenMinuteReplay)->Unit(benchmark::kMicrosecond);

void BM_PlayBackScriptedTenMinuteGame(benchmark::State& state) {
    const ReplayLog& log = scriptedTenMinuteGame();
    for (auto _ : state) {
        ReplayPlayback playback(log);
        playback.runToEnd();
        if (!playback.matchesLog()) {
            state.SkipWithError("the playback does not reach the recorded end");
        }
    }
    countRealTimes(state);
}
BENCHMARK(BM_PlayBackScriptedTenMinuteGame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The exit status of `calvex --verify-replay FILE`, its output dropped.
int verifyInAProcess(const std::string& file) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::string program = CALVEX_PROGRAM;
    std::string option = "--verify-replay";
    std::string path = file;
    char* arguments[] = {program.data(), option.data(), path.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_VerifyScriptedTenMinuteGameInAProcess(benchmark::State& state) {
    const ScratchDir scratch;
    const std::string file = (scratch.path() / "ten-minutes.replay").string();
    const std::string text = formatReplay(scriptedTenMinuteGame());
    std::ofstream(file, std::ios::binary) << text;
    for (auto _ : state) {
        if (verifyInAProcess(file) != 0) {
            state.SkipWithError("calvex --verify-replay did not say OK");
        }
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["under_64KiB"] = text.size() < kSizeGoal ? 1 : 0;
    state.counters["events"] = static_cast<double>(scriptedTenMinuteGame().events.size());
    countRealTimes(state);
}
BENCHMARK(BM_VerifyScriptedTenMinuteGameInAProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
