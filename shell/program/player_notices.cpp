/*
 * Shows posted notices a few at a time, on a clock the caller supplies as ticks. There is no timer
 * here: notices end and waiting ones move up only inside makeRoom, which post and shownAt run
 * while they hold the mutex.
 */
#include "shell/program/player_notices.h"

#include "game/tick_count.h"

void NoticeBoard::post(std::string text, std::uint64_t tick) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(text));
    makeRoom(tick);
}

std::vector<std::string> NoticeBoard::shownAt(std::uint64_t tick) {
    const std::lock_guard lock(mutex_);
    makeRoom(tick);
    std::vector<std::string> texts;
    for (const Notice& notice : shown_) {
        texts.push_back(notice.text);
    }
    return texts;
}

void NoticeBoard::clear() {
    const std::lock_guard lock(mutex_);
    shown_.clear();
    waiting_.clear();
}

// The notices over are taken down, and those waiting take their places.
void NoticeBoard::makeRoom(std::uint64_t tick) {
    // Looking at the front is enough while ticks do not go back, as the oldest notice shown then
    // ends first.
    while (!shown_.empty() && shown_.front().until <= tick) {
        shown_.pop_front();
    }
    while (!waiting_.empty() && shown_.size() < kShownNotices) {
        // The time counts from the tick a notice moves up, not from its posting. Of two posted at
        // tick 100, the first is shown until 700; a call at 700 moves the second up, until 1300.
        shown_.push_back({std::move(waiting_.front()), tick + kNoticeTicks});
        waiting_.pop_front();
    }
}

NoticeBoard& playerNotices() {
    static NoticeBoard board;
    return board;
}

void postFileNotices(Text kind, const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) {
        playerNotices().post(filledText(kind, {{"problem", problem}}), fastTicksSoFar());
    }
}

std::vector<std::string> currentNotices() {
    return playerNotices().shownAt(fastTicksSoFar());
}
