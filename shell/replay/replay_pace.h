// The pace of a replay being watched: real time, in microseconds of the
// platform's clock, mapped to the ticks of 10 ms the playback has reached,
// at a speed of 1x, 2x, 4x or 8x, with a pause that stops the count. A
// change of speed or a pause takes effect from the moment it comes, so the
// ticks already reached stand.
#pragma once

#include <cstdint>
#include <optional>

inline constexpr std::uint64_t kReplayTickMicroseconds = 10000;

class ReplayPace {
  public:
    // Tick 0 at `startMicroseconds`, at 1x, not paused.
    explicit ReplayPace(std::uint64_t startMicroseconds);

    // The ticks reached by `nowMicroseconds` (never before the start).
    std::uint64_t tickAt(std::uint64_t nowMicroseconds) const;

    // When the tick after the one reached at `nowMicroseconds` falls due;
    // none while paused.
    std::optional<std::uint64_t> nextTickDue(std::uint64_t nowMicroseconds) const;

    // 1, 2, 4 or 8; any other speed is refused (false) and changes nothing.
    bool setSpeed(int speed, std::uint64_t nowMicroseconds);
    void togglePause(std::uint64_t nowMicroseconds);

    int speed() const { return speed_; }
    bool paused() const { return paused_; }

  private:
    // Microseconds of the replay's own time played by `nowMicroseconds`.
    std::uint64_t playedAt(std::uint64_t nowMicroseconds) const;
    void settleAt(std::uint64_t nowMicroseconds);

    std::uint64_t anchor_;
    std::uint64_t playedAtAnchor_ = 0;
    int speed_ = 1;
    bool paused_ = false;
};
