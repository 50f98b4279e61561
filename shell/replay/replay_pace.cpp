/*
 * Computes the replay time played as a base amount plus the clock time since an anchor, multiplied
 * by the speed. settleAt moves base and anchor to the present and must run before speed or pause
 * changes, or the new setting would apply to time already gone by.
 */
#include "shell/replay/replay_pace.h"

#include <algorithm>

ReplayPace::ReplayPace(std::uint64_t startMicroseconds) : anchor_(startMicroseconds) {}

std::uint64_t ReplayPace::playedAt(std::uint64_t nowMicroseconds) const {
    if (paused_ || nowMicroseconds <= anchor_) {
        return playedAtAnchor_;
    }
    return playedAtAnchor_ + (nowMicroseconds - anchor_) * static_cast<std::uint64_t>(speed_);
}

std::uint64_t ReplayPace::tickAt(std::uint64_t nowMicroseconds) const {
    return playedAt(nowMicroseconds) / kReplayTickMicroseconds;
}

std::optional<std::uint64_t> ReplayPace::nextTickDue(std::uint64_t nowMicroseconds) const {
    if (paused_) {
        return std::nullopt;
    }
    const std::uint64_t nextPlayed = (tickAt(nowMicroseconds) + 1) * kReplayTickMicroseconds;
    // Adding speed - 1 rounds the division up: 9999 left at 8x takes 1250 microseconds, since
    // after 1249 the tick is not yet reached.
    const auto speed = static_cast<std::uint64_t>(speed_);
    // The first microsecond at which that much has been played.
    return anchor_ + (nextPlayed - playedAtAnchor_ + speed - 1) / speed;
}

void ReplayPace::settleAt(std::uint64_t nowMicroseconds) {
    // Uses the old anchor, so it must come before the anchor moves.
    playedAtAnchor_ = playedAt(nowMicroseconds);
    anchor_ = std::max(anchor_, nowMicroseconds);
}

bool ReplayPace::setSpeed(int speed, std::uint64_t nowMicroseconds) {
    if (speed != 1 && speed != 2 && speed != 4 && speed != 8) {
        return false;
    }
    settleAt(nowMicroseconds);
    speed_ = speed;
    return true;
}

void ReplayPace::togglePause(std::uint64_t nowMicroseconds) {
    settleAt(nowMicroseconds);
    paused_ = !paused_;
}
