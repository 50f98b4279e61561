// A replay of a ten-minute game: its size, and the time its text takes to
// write and to read back strictly with its digest. The game is a busy one,
// a key pressed or let go every 125 ms, with a late round and a rest now
// and then.
#include <benchmark/benchmark.h>

#include <string>

#include "game/virtual_keys.h"
#include "shell/replay/replay_text.h"

namespace {

constexpr std::uint64_t kTenMinutes = 60000;  // ticks of 10 ms

ReplayLog tenMinuteGame() {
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
            log.events.push_back({tick + 13, ReplayEventKind::lateRound, 0});
        }
    }
    log.result = {ReplayEnd::gameOver, kTenMinutes, GameMode::Classic, 150, 6, 400, 600000};
    return log;
}

void BM_WriteTenMinuteReplay(benchmark::State& state) {
    const ReplayLog log = tenMinuteGame();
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
    const std::string text = formatReplay(tenMinuteGame());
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

}  // namespace

BENCHMARK_MAIN();
