// The notices of problems with the player's files (a settings line that
// cannot be used, a records file that cannot be read or written), shown in
// the game for a few seconds as well as said on standard error. They are
// timed on the game's own tick clock (game/tick_count.h), so a frame's
// notices follow from the tick it is pictured at, and a test drives the
// time by giving the ticks.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "shell/texts/interface_texts.h"

// How long a notice is shown: six seconds of ticks.
inline constexpr std::uint64_t kNoticeTicks = 600;
// The most notices shown at once: one, as the top left corner holds four
// lines and a notice with its path may take three; later ones wait their
// turn.
inline constexpr std::size_t kShownNotices = 1;

class NoticeBoard {
  public:
    // Posts a notice at the tick given. It is shown from the first tick it
    // has room at, for kNoticeTicks.
    void post(std::string text, std::uint64_t tick);

    // The notices shown at the tick, oldest first. Main and timer thread.
    std::vector<std::string> shownAt(std::uint64_t tick);

    // Takes every notice down, as at the start of a run.
    void clear();

  private:
    struct Notice {
        std::string text;
        std::uint64_t until;
    };

    void makeRoom(std::uint64_t tick);

    std::mutex mutex_;
    std::deque<Notice> shown_;
    std::deque<std::string> waiting_;
};

// The program's notices.
NoticeBoard& playerNotices();

// Says each problem of a file on the board now, in the interface's
// language, the problem's own words (the file, the line, the cause) within
// the notice of its kind: Text::NoticeSettingsFile, NoticeRecordsFile or
// NoticeReplayFile.
void postFileNotices(Text kind, const std::vector<std::string>& problems);

// The notices shown now.
std::vector<std::string> currentNotices();
