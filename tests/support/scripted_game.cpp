/*
 * Plays one whole game on the calling thread without real waiting. playScriptedGame resets the
 * game's globals and runs the real timer loop on a clock owned by Director. When the loop wants to
 * sleep, Director acts for the current slot instead: it picks the game from the menu, fires the
 * script's moments or lets Player press its planned keys, and then moves the clock on. Recordings
 * collects the logs through the effect sink, and the one with the chosen game's number is
 * returned.
 */
#include "scripted_game.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <variant>

#include "game/effect_sink.h"
#include "game/game_lock.h"
#include "game/game_state.h"
#include "game/keyboard.h"
#include "game/piece_lifecycle.h"
#include "game/play_session.h"
#include "game/quit_signal.h"
#include "game/random_generator.h"
#include "game/replay/replay_recorder.h"
#include "game/timer_thread.h"
#include "game/virtual_keys.h"
#include "placement_bot.h"

namespace {

using std::chrono::milliseconds;

// The slot in which the script picks its game from the menu.
constexpr std::uint64_t kChoosingSlot = 5;
// How many slots a late round comes after its due one.
constexpr std::uint64_t kLateBy = 3;

std::uint32_t scriptSeed = 1;

std::uint32_t seedOfScript() {
    return scriptSeed;
}

class Recordings final : public EffectSink {
  public:
    void onEffect(const Effect& effect) noexcept override {
        if (const auto* recorded = std::get_if<effect::ReplayRecorded>(&effect)) {
            logs.push_back(*recorded);
        }
    }

    std::vector<effect::ReplayRecorded> logs;
};

void tap(int key) {
    onKeyDown(key);
    onKeyUp(key);
}

std::uint32_t piecesNow() {
    const std::lock_guard lock(gameMutex());
    return playSession.piecesPlaced;
}

struct KeyStep {
    std::uint64_t at;
    int key;
    bool down;
};

// The player: a plan of keys for each piece, made when the piece enters.
class Player {
  public:
    explicit Player(const GameScript& script) : script_(script) {}

    void actAt(std::uint64_t tick) {
        const PlaySnapshot play = snapshotPlay();
        // Both counts can be 0 at the start, so planned_ is what tells that the first piece has no
        // plan yet.
        if (!planned_ || play.session.piecesPlaced != plannedAfter_) {
            plan(tick, play.game);
            plannedAfter_ = play.session.piecesPlaced;
            planned_ = true;
        }
        while (!steps_.empty() && steps_.front().at <= tick) {
            const KeyStep step = steps_.front();
            steps_.pop_front();
            press(step);
            // Once a key has locked the piece, the rest of the plan belongs to a piece that is
            // gone. The release of that key may still be queued, so forget sends it from down_
            // instead.
            if (piecesNow() != plannedAfter_) {
                forget();
                return;
            }
        }
    }

    // Plans again at the next tick, the keys it holds released: after its
    // piece locked, or after the game was held.
    void forget() {
        steps_.clear();
        planned_ = false;
        for (const int key : down_) {
            onKeyUp(key);
        }
        down_.clear();
    }

  private:
    void press(const KeyStep& step) {
        if (step.down) {
            onKeyDown(step.key);
            down_.insert(step.key);
        } else {
            onKeyUp(step.key);
            down_.erase(step.key);
        }
    }

    // At the low levels the keys come at the script's pace; higher up the
    // piece is moved at once, before it falls far, and dropped at the pace.
    void plan(std::uint64_t tick, const GameState& game) {
        steps_.clear();
        // Counts plans rather than pieces: planning again after a hold raises it too, which moves
        // the every third and every fourth below.
        ++piece_;
        const auto think = static_cast<std::uint64_t>(script_.thinkTicks);
        const bool low = game.level <= 3;
        const std::uint64_t gap = low ? static_cast<std::uint64_t>(script_.keyGapTicks) : 0;
        // With thinkTicks 100 and keyGapTicks 6, a plan made at tick 500 starts its keys at 600, 6
        // ticks apart, up to level 3. On levels 4 and 5 the moves all come at 512, and above that
        // at 500.
        std::uint64_t at = tick + (low ? think : game.level <= 5 ? think / 8 : 0);
        const auto tapAt = [&](int key) {
            steps_.push_back({at, key, true});
            steps_.push_back({at, key, false});
            at += gap;
        };
        if (!script_.careless) {
            const Placement placement = choosePlacement(game, {script_.buildForFourRows});
            if (piece_ % 3 == 0 && low) {
                tapAt(vk::Down);
                tapAt(vk::Down);
            }
            for (int turn = 0; turn < placement.turns; ++turn) {
                tapAt(vk::Up);
            }
            shift(placement.shift, at, gap);
        }
        // The drop waits out the thinking time even when the moves came at once, and it follows
        // them when they take longer: a turn and two shifts at 600, 606 and 612 put Space at 618.
        at = std::max(at, tick + think);
        tapAt(vk::Space);
    }

    // A long shift now and then holds the key and lets it repeat.
    void shift(int columns, std::uint64_t& at, std::uint64_t gap) {
        const int key = columns < 0 ? vk::Left : vk::Right;
        const int count = columns < 0 ? -columns : columns;
        const bool held = count >= 3 && piece_ % 4 == 1;
        for (int k = 0; k < count; ++k) {
            steps_.push_back({at, key, true});
            // A held key gets repeated presses and one release with the last: four columns queue
            // four downs and a single up.
            if (!held || k + 1 == count) {
                steps_.push_back({at, key, false});
            }
            at += gap;
        }
    }

    const GameScript& script_;
    std::deque<KeyStep> steps_;
    std::set<int> down_;
    bool planned_ = false;
    std::uint32_t plannedAfter_ = 0;
    std::uint32_t piece_ = 0;
};

struct Moment {
    std::uint64_t tick;
    std::function<void()> happen;
};

// Drives the timer loop's clock from slot to slot and acts between rounds:
// the menu choice, the script's moments and the player.
class Director {
  public:
    Director(const GameScript& script, const TickScheduler& scheduler)
        : script_(script), scheduler_(scheduler), player_(script) {
        // moments_ is not sorted and actAt looks at its front alone, so spans set together have to
        // follow each other in time in this order: pause, focus loss, menu.
        addSpan(
            script.pause, [this] { holdFor(vk::Pause); }, [this] { releaseFrom(vk::Pause); });
        addSpan(
            script.focusLoss,
            [this] {
                held_ = true;
                onFocusLost();
            },
            [this] {
                onFocusGained();
                resume();
            });
        addSpan(
            script.menu,
            [this] {
                held_ = true;
                tap(vk::Escape);
                tap(vk::Down);
                tap(vk::Down);
            },
            [this] { releaseFrom(vk::Escape); });
    }

    TimerLoopClock seam() {
        return {[this] { return now_; },
                [this](TimerClock::time_point deadline) { sleepUntil(deadline); }};
    }

    std::uint32_t gameNumber() const { return gameNumber_; }

  private:
    void addSpan(const std::optional<TickSpan>& span, std::function<void()> begin,
                 std::function<void()> end) {
        if (span) {
            moments_.push_back({span->from, std::move(begin)});
            moments_.push_back({span->to, std::move(end)});
        }
    }

    void holdFor(int key) {
        held_ = true;
        tap(key);
    }

    void releaseFrom(int key) {
        tap(key);
        resume();
    }

    void resume() {
        held_ = false;
        player_.forget();
    }

    void sleepUntil(TimerClock::time_point deadline) {
        // Acts before the clock moves, so the keys fall between the round just done and the next
        // one.
        actAt(scheduler_.slotOf(now_));
        if (quitting_) {
            requestQuit();
            return;
        }
        if (deadline == kNoDeadline) {
            restUntilTheNextMoment();
            return;
        }
        const std::uint64_t slot = scheduler_.slotOf(deadline);
        // A late round due in slot 40 wakes 2 ms into slot 43 instead, and actAt then catches up
        // with the keys and moments that came due meanwhile.
        now_ = isLate(slot) ? scheduler_.startOfSlot(slot + kLateBy) + milliseconds(2) : deadline;
    }

    // A rest lasts until the moment that ends it, or until the end of the
    // script if that comes first, in the middle of its slot.
    void restUntilTheNextMoment() {
        // With no timer due and no game chosen yet, no later round would come to choose one, so
        // the run ends.
        if (!startSlot_) {
            requestQuit();
            return;
        }
        // For a pause from 1000 to 1200 the front is now the release at 1200, as the beginning was
        // taken off when it fired. The clock jumps there in one step, or to the script's end if
        // that is nearer.
        const std::uint64_t until =
            moments_.empty() ? script_.ticks : std::min(moments_.front().tick, script_.ticks);
        now_ = scheduler_.startOfSlot(*startSlot_ + until) + milliseconds(3);
        // The loop had no deadline to wake for, so what ends the rest has to happen here, before
        // control goes back to it.
        actAt(scheduler_.slotOf(now_));
        if (quitting_) {
            requestQuit();
        }
    }

    bool isLate(std::uint64_t slot) const {
        if (!startSlot_ || slot < *startSlot_) {
            // Guards the subtraction below, which is unsigned and would wrap for a slot before the
            // start.
            return false;
        }
        const std::uint64_t tick = slot - *startSlot_;
        return std::find(script_.lateRounds.begin(), script_.lateRounds.end(), tick) !=
               script_.lateRounds.end();
    }

    void actAt(std::uint64_t slot) {
        if (!startSlot_) {
            if (slot >= kChoosingSlot) {
                chooseTheGame();
                // This slot becomes tick 0, from which the ticks of the script count.
                startSlot_ = slot;
            }
            return;
        }
        const std::uint64_t tick = slot - *startSlot_;
        while (!moments_.empty() && moments_.front().tick <= tick) {
            const Moment moment = moments_.front();
            moments_.pop_front();
            moment.happen();
        }
        if (snapshotPlay().session.gameEnded || tick >= script_.ticks) {
            end();
            return;
        }
        if (!held_) {
            player_.actAt(tick);
        }
    }

    void chooseTheGame() {
        if (script_.mode == GameMode::Challenge) {
            tap(vk::Down);
        }
        tap(vk::Return);
        // Read after Return, so that it is the number of the chosen game and not of the start-up
        // one.
        gameNumber_ = snapshotPlay().session.gameNumber;
    }

    void end() {
        if (script_.leaveForNewGame) {
            tap(vk::Escape);
            tap(vk::Return);
        }
        quitting_ = true;
    }

    const GameScript& script_;
    const TickScheduler& scheduler_;
    Player player_;
    std::deque<Moment> moments_;
    // Starts at the same zero point that playScriptedGame gives the scheduler, so that clock and
    // slots agree.
    TimerClock::time_point now_{};
    std::optional<std::uint64_t> startSlot_;
    std::uint32_t gameNumber_ = 0;
    bool held_ = false;
    bool quitting_ = false;
};

void startProgram(const GameScript& script) {
    {
        const std::lock_guard lock(gameMutex());
        gameState = GameState{};
        playSession = PlaySession{};
        initGameState();
    }
    scriptSeed = script.seed;
    setSeedSourceForTesting(seedOfScript);
    setStartingLevel(script.startingLevel);
    beginReplayRecording();
    const std::lock_guard lock(gameMutex());
    newGame();
}

}  // namespace

ReplayLog playScriptedGame(const GameScript& script) {
    Recordings recordings;
    setEffectSink(&recordings);
    startProgram(script);
    TickScheduler scheduler(gameTimers(), TimerClock::time_point{});
    Director director(script, scheduler);
    runTimerLoop(scheduler, director.seam());
    // Comes while the sink is still set, so that a log finished here can arrive. The sink is then
    // unset before recordings, a local, goes away.
    endReplayRecording();
    setEffectSink(nullptr);
    setSeedSourceForTesting(nullptr);
    for (const effect::ReplayRecorded& recorded : recordings.logs) {
        // The start-up game can leave a recording as well, and the number tells them apart.
        if (recorded.gameNumber == director.gameNumber()) {
            return *recorded.log;
        }
    }
    return {};
}
