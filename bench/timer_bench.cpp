// The game's nine timers on the real clock, with their real actions, over
// 6.5 seconds (two periods of the slowest timer): the mean period and the
// 99th-percentile deviation from the nominal interval of each timer, and the
// CPU time of the timer thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "game/game_state.h"
#include "game/piece_lifecycle.h"
#include "game/quit_signal.h"
#include "game/timer_thread.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kRunTime = std::chrono::milliseconds(6500);

// Counts the calling thread alone, so both readings must be taken on the thread being measured.
double threadCpuSeconds() {
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) * 1e-9;
}

struct TimerRecord {
    double intervalMs;
    std::vector<Clock::time_point> ticks;
};

// Wraps each game timer so that it notes the moment of every tick.
std::vector<TimerSpec> recordingTimers(std::vector<TimerRecord>& records) {
    std::vector<TimerSpec> timers = gameTimers();
    // Sized before the loop because each action keeps a reference to its element. The caller must
    // not resize records afterwards and must keep it alive while the timers can tick.
    records.resize(timers.size());
    for (std::size_t i = 0; i < timers.size(); ++i) {
        TimerRecord& record = records[i];
        record.intervalMs = static_cast<double>(timers[i].interval.count());
        // Room for 1000 ticks up front, so that recording them needs no reallocation that would
        // disturb the timing.
        record.ticks.reserve(1000);
        timers[i].action = [&record, action = timers[i].action] {
            // Noted before the action runs, so that an action's own duration does not delay its
            // timestamp.
            record.ticks.push_back(Clock::now());
            action();
        };
    }
    return timers;
}

// Nearest-rank percentile: for 150 values the rank is ceil(148.5) = 149, which is index 148 after
// sorting. The values must not be empty, or the index would wrap below zero; reportTimer checks
// this first.
double percentile99(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto rank =
        static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(values.size())));
    return values[std::min(values.size(), std::max<std::size_t>(rank, 1)) - 1];
}

void reportTimer(benchmark::State& state, const TimerRecord& record) {
    std::vector<double> deviations;
    for (std::size_t k = 1; k < record.ticks.size(); ++k) {
        const std::chrono::duration<double, std::milli> period =
            record.ticks[k] - record.ticks[k - 1];
        deviations.push_back(std::abs(period.count() - record.intervalMs));
    }
    if (deviations.empty()) {
        state.SkipWithError("a timer ticked fewer than twice");
        return;
    }
    const std::chrono::duration<double, std::milli> span =
        record.ticks.back() - record.ticks.front();
    const std::string name = std::to_string(static_cast<int>(record.intervalMs)) + "ms";
    // The periods add up to the span from first to last tick, so ticks at 0, 10 and 21 ms give 21
    // / 2 = 10.5 ms.
    state.counters[name + "_mean_ms"] = span.count() / static_cast<double>(deviations.size());
    state.counters[name + "_p99dev_ms"] = percentile99(deviations);
}

void BM_GameTimers(benchmark::State& state) {
    for (auto _ : state) {
        gameState = GameState{};
        initGameState();
        newGame();
        std::vector<TimerRecord> records;
        // Declared after records, so the scheduler, whose actions refer to them, is destroyed
        // first.
        TickScheduler scheduler(recordingTimers(records), Clock::now());
        double cpuSeconds = 0;
        std::thread timer([&] {
            const double start = threadCpuSeconds();
            runTimerLoop(scheduler, steadyTimerLoopClock());
            cpuSeconds = threadCpuSeconds() - start;
        });
        std::this_thread::sleep_for(kRunTime);
        requestQuit();
        // Joining before the results are read makes the timer thread's writes to records and
        // cpuSeconds visible here without a lock.
        timer.join();
        for (const TimerRecord& record : records) {
            reportTimer(state, record);
        }
        const std::chrono::duration<double> run = kRunTime;
        // CPU time as a share of the nominal run: 0.065 s over 6.5 s is 1 percent.
        state.counters["timer_thread_cpu_percent"] = 100.0 * cpuSeconds / run.count();
    }
}

// One iteration already lasts the whole run time. Real time is reported because the main thread
// mostly sleeps.
BENCHMARK(BM_GameTimers)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
