// A replay's text: one thing a line, each line ended by LF alone, words
// separated by one space. A game of ten minutes at about a piece a second
// takes some three thousand lines, about 52 KB.
//
//   # calvex replay 1               the format and its version
//   program 1.0.0                   the version of the program that played
//   mode classic                    classic or challenge
//   level 1                         the starting level, 1..7
//   seed 3735928559                 the random generator's seed, 32 bits
//   phase 0                         tick 0 in the timers' period, 0..1199
//   menu 0 1                        menu shown (0/1), its selection 1..4
//   help 0                          the help screen shown
//   stack 1                         the settled cells shown
//   unfocused 0                     the window without the focus
//   sound 1                         the sound on
//   panel 0                         the statistics panel shown
//   classic-view 0                  the game's first look
//   screen none                     the shell's screen: none, records, settings
//   held Left Space                 the keys held down, ascending; "held" alone
//                                   when none
//   spin 0p+0                       the scene's floats, each as C++ writes a
//   help-colour 1p+0 1p-1 0p+0      float in hexadecimal (std::to_chars), so
//   help-angles 0p+0 0p+0 0p+0      that it reads back bit for bit; a NaN is
//   help-targets 0p+0 0p+0 0p+0     "nan" and reads back as the quiet NaN
//   help-shape 0                    the showcase piece, 0 up (32 bits)
//   menu-blink 0 1 0 1              the menu items' blink
//   ...                             a line for each tick with events
//   end game-over 60000 classic 42 3 118 305000
//   md5 0123456789abcdef0123456789abcdef
//
// A tick's line is the tick and what happened at it, in the order it acted,
// "41234 +Space lock 9f3a1c2e -Space"; each event is one of:
//
//   41234 +Left          a key pressed (or repeated); replay_keys.h spells it
//   41234 -Left          a key let go
//   41234 focus+         the window gained the focus
//   41234 focus-         the window lost it
//   41234 panel 1        the panel shown (1) or hidden (0)
//   41234 sound 0        the sound turned on (1) or off (0)
//   41234 screen records the shell's screen changed
//   41234 late 3         the timer loop's round came late, by 3 ticks
//   41234 rest 120       the timers rested and dropped the 120 ticks due
//   41234 lock 9f3a1c2e  a piece locked, leaving the board of this checksum
//                        (lock_checksum.h), 8 lower-case hexadecimal digits
//
// The ticks go up from line to line, and none passes the tick of the end
// line: how the game ended (game-over or left), its tick, mode, rows,
// level, pieces and milliseconds of play. The last line holds the MD5 digest of every byte
// before it, in 32 lower-case hexadecimal digits.
//
// Numbers are plain decimal digits without a leading zero. The parser is
// strict: a line it does not know, a number out of its range, a line ended
// by CR LF, a file cut short, anything after the digest, or more than 1 MiB
// is refused with the line and what is wrong. A replay of another format
// version or played by another version of the program is refused too, at
// its first or second line. A digest that does not match is no parse error:
// the file reads, and only fails its verification, so that a player who
// edits a replay by hand can still watch it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "game/replay/replay_log.h"

// The largest replay that is read.
inline constexpr std::size_t kLargestReplay = std::size_t{1024} * 1024;

struct ReplayText {
    // The recorded game, when the text parsed.
    ReplayLog log;
    // 0 when the text parsed; else the first bad line and what is wrong.
    std::size_t badLine = 0;
    std::string problem;
    // When the text parsed: whether its digest is that of the lines above it.
    bool digestMatches = false;
};

// Parses strictly; a replay must have been played by programVersion.
ReplayText parseReplay(std::string_view text, std::string_view programVersion);

// The text of a log that the parser would take: events in the order they
// acted, none past the result's tick, every value in its range above, and
// a programVersion of printable ASCII without spaces. The text parses back
// into the same log (a NaN aside).
std::string formatReplay(const ReplayLog& log);
