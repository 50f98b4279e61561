/*
 * Writes a recorded game as lines of text and reads such text back. formatReplay puts out the
 * format line, the program version, the starting state, one line per tick with events, the result
 * and an MD5 of what precedes it. parseReplay takes the same lines in the same order through one
 * Lines cursor, which the readers move forward, so the order of their calls is the file format.
 * Helpers throw a Refusal with a line number, and parseReplay catches it. A change to a written
 * line needs the same change in its reader.
 */
#include "shell/replay/replay_text.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "assetlib/digest/digest_text.h"
#include "assetlib/digest/md5.h"
#include "shell/profile/ascii_text.h"
#include "shell/replay/hex_float.h"
#include "shell/replay/replay_keys.h"

namespace {

// Compared as a whole line; kFormatPrefix lets a replay of another version be told apart from a
// file that is no replay.
constexpr std::string_view kFormatLine = "# calvex replay 1";
constexpr std::string_view kFormatPrefix = "# calvex replay ";
constexpr std::int64_t kLastLevel = 7;
constexpr std::int64_t kTimerPeriod = 1200;
constexpr std::int64_t kLastMenuItem = 4;
constexpr std::uint64_t kLargestUnsigned = std::numeric_limits<std::uint64_t>::max();
constexpr std::int64_t kLargest32 = std::numeric_limits<std::uint32_t>::max();
// A late round or a rest skips at least one tick, and no more than a game
// can last.
constexpr std::uint64_t kLargestTicksSkipped = kLongestReplayTicks;

// What the parser refuses, thrown from where it is found to parseReplay.
struct Refusal {
    // Counted from 1, because badLine 0 tells the caller that the text parsed.
    std::size_t line;
    std::string problem;
};

using Words = std::vector<std::string_view>;

// One table serves both directions, nameIn for writing and Line::namedAt for reading, so a new
// value needs a single entry.
template <typename Value>
struct Named {
    Value value;
    std::string_view name;
};

constexpr std::array<Named<GameMode>, 2> kModes{{
    {GameMode::Classic, "classic"},
    {GameMode::Challenge, "challenge"},
}};
constexpr std::array<Named<ShellScreen>, 3> kScreens{{
    {ShellScreen::none, "none"},
    {ShellScreen::records, "records"},
    {ShellScreen::settings, "settings"},
}};
constexpr std::array<Named<ReplayEnd>, 2> kEnds{{
    {ReplayEnd::gameOver, "game-over"},
    {ReplayEnd::left, "left"},
}};

template <typename Value, std::size_t count>
std::string_view nameIn(const std::array<Named<Value>, count>& names, Value value) {
    for (const Named<Value>& named : names) {
        if (named.value == value) {
            return named.name;
        }
    }
    // A value missing from the table is written as "?", which namedAt refuses on reading.
    return "?";
}

std::string bitText(bool value) {
    return value ? "1" : "0";
}

// Each value brings its own leading space, so the result goes straight after a keyword.
std::string floatsText(std::span<const float> values) {
    std::string text;
    for (const float value : values) {
        text += " " + hexFloatText(value);
    }
    return text;
}

// Eight lower-case hexadecimal digits of the value's 32 bits.
std::string checksumText(std::int32_t value) {
    // Eight digits and the terminating zero. The unsigned cast prints the bit pattern, so -1
    // becomes "ffffffff".
    std::array<char, 9> text{};
    std::snprintf(text.data(), text.size(), "%08x", static_cast<std::uint32_t>(value));
    return text.data();
}

// What happened, without the tick: one word, or a word and its value.
std::string eventText(const ReplayEvent& event) {
    // The words must be the ones eventAt looks up: keyDown of the left arrow gives "+Left",
    // lateRound with value 3 gives "late 3".
    switch (event.kind) {
        case ReplayEventKind::keyDown:
            return "+" + keySpelling(event.value);
        case ReplayEventKind::keyUp:
            return "-" + keySpelling(event.value);
        case ReplayEventKind::focusGained:
            return "focus+";
        case ReplayEventKind::focusLost:
            return "focus-";
        case ReplayEventKind::panel:
            return std::string("panel ") + bitText(event.value != 0);
        case ReplayEventKind::sound:
            return std::string("sound ") + bitText(event.value != 0);
        case ReplayEventKind::screen:
            return std::string("screen ") +
                   std::string(nameIn(kScreens, static_cast<ShellScreen>(event.value)));
        case ReplayEventKind::lateRound:
            return std::string("late ") + std::to_string(event.value);
        case ReplayEventKind::rest:
            return std::string("rest ") + std::to_string(event.value);
        case ReplayEventKind::lock:
            return std::string("lock ") + checksumText(event.value);
    }
    return {};
}

// The events of one tick, on one line after it.
std::string tickLineText(std::span<const ReplayEvent> ofOneTick) {
    // The span must hold at least one event, as front() is read. Two events at tick 120 give "120
    // +Left -Left".
    std::string line = std::to_string(ofOneTick.front().tick);
    for (const ReplayEvent& event : ofOneTick) {
        line += " " + eventText(event);
    }
    return line + "\n";
}

// Where the events of the tick of events[first] end.
std::size_t endOfTick(std::span<const ReplayEvent> events, std::size_t first) {
    std::size_t end = first;
    // With first inside the list the loop runs at least once, so formatReplay moves on with each
    // call.
    while (end < events.size() && events[end].tick == events[first].tick) {
        ++end;
    }
    return end;
}

// Writes the lines in the order readStart and readScene take them; a line moved here without its
// reader makes the new text unreadable.
std::string startText(const ReplayStart& start) {
    // With no key held the line is the bare word "held", which readHeldKeys takes as an empty
    // list.
    std::string held = "held";
    for (const int key : start.heldKeys) {
        held += " " + keySpelling(key);
    }
    std::string blink = "menu-blink";
    for (const bool blinking : start.scene.menuBlink) {
        blink += " " + bitText(blinking);
    }
    const ReplayScene& scene = start.scene;
    return "mode " + std::string(nameIn(kModes, start.mode)) + "\nlevel " +
           std::to_string(start.level) + "\nseed " + std::to_string(start.seed) + "\nphase " +
           std::to_string(start.timerPhase) + "\nmenu " + bitText(start.menuVisible) + " " +
           std::to_string(start.menuSelection) + "\nhelp " + bitText(start.helpVisible) +
           "\nstack " + bitText(start.stackVisible) + "\nunfocused " + bitText(start.unfocused) +
           "\nsound " + bitText(start.soundOn) + "\npanel " + bitText(start.panelVisible) +
           "\nclassic-view " + bitText(start.classicView) + "\nscreen " +
           std::string(nameIn(kScreens, start.shellScreen)) + "\n" + held + "\nspin " +
           hexFloatText(scene.spin) + "\nhelp-colour" + floatsText(scene.helpColour) +
           "\nhelp-angles" + floatsText(scene.helpAngles) + "\nhelp-targets" +
           floatsText(scene.helpTargets) + "\nhelp-shape " + std::to_string(scene.helpShape) +
           "\n" + blink + "\n";
}

// The seven values stand at the indexes resultOf reads, as in "end left 500 classic 3 1 12 5000".
std::string resultText(const ReplayResult& result) {
    return "end " + std::string(nameIn(kEnds, result.end)) + " " + std::to_string(result.tick) +
           " " + std::string(nameIn(kModes, result.mode)) + " " + std::to_string(result.rows) +
           " " + std::to_string(result.level) + " " + std::to_string(result.pieces) + " " +
           std::to_string(result.playMilliseconds) + "\n";
}

// Hashes the bytes as they stand, line ends included, so a changed line ending changes the digest.
std::string digestOf(std::string_view text) {
    Md5 md5;
    md5.update({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    return formatDigestText(md5.finish()).data();
}

// The lines of a text, each with its number, ended by LF.
class Lines {
  public:
    // Keeps a view, so the text must outlive this object and the lines it hands out.
    explicit Lines(std::string_view text) : text_(text) {}

    bool atEnd() const { return offset_ == text_.size(); }
    // The line next() gave last, from 1; 0 before the first call.
    std::size_t number() const { return number_; }
    // Where the next line starts.
    std::size_t offset() const { return offset_; }

    std::string_view next() {
        ++number_;
        if (atEnd()) {
            throw Refusal{number_, "the file ends here, cut short before its end line and digest"};
        }
        const std::size_t end = text_.find('\n', offset_);
        if (end == std::string_view::npos) {
            throw Refusal{number_, "the last line has no end: the file is cut short"};
        }
        const std::string_view line = text_.substr(offset_, end - offset_);
        offset_ = end + 1;
        // Without this check the CR would stay on the last word and be reported there as a bad
        // value.
        if (line.ends_with('\r')) {
            throw Refusal{number_, "the line ends with CR LF; a replay's lines end with LF"};
        }
        return line;
    }

  private:
    std::string_view text_;
    std::size_t offset_ = 0;
    std::size_t number_ = 0;
};

// Decimal digits without a sign or a leading zero.
std::optional<std::uint64_t> plainNumber(std::string_view digits) {
    std::uint64_t parsed = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, parsed);
    // An empty text makes from_chars report an error, which is tested before digits[0] is read. A
    // number past 64 bits is an error too; "0" passes and "007" does not.
    if (stop != end || error != std::errc() || digits[0] == '-' ||
        (digits.size() > 1 && digits[0] == '0')) {
        return std::nullopt;
    }
    return parsed;
}

Words wordsOf(std::string_view line, std::size_t number) {
    if (line.empty()) {
        throw Refusal{number, "an empty line"};
    }
    Words words;
    while (true) {
        // When no space is left, npos as the length takes the whole rest as the last word.
        const std::size_t space = line.find(' ');
        const std::string_view word = line.substr(0, space);
        // Two spaces in a row, or one at either end of the line, leave an empty word here.
        if (word.empty()) {
            throw Refusal{number, "an empty word: words are separated by one space"};
        }
        words.push_back(word);
        if (space == std::string_view::npos) {
            return words;
        }
        line.remove_prefix(space + 1);
    }
}

// One parsed line: its number and words, the first its keyword.
class Line {
  public:
    // Refuses a text without at least one word, so keyword() can read words_[0]. The words are
    // views into the replay's text.
    Line(std::string_view text, std::size_t number)
        : words_(wordsOf(text, number)), number_(number) {}

    std::string_view keyword() const { return words_[0]; }
    std::size_t number() const { return number_; }
    std::size_t valueCount() const { return words_.size() - 1; }
    // at() would throw an exception that parseReplay does not catch, so callers first check the
    // count with expectValues or valueCount.
    std::string_view value(std::size_t index) const { return words_.at(index + 1); }

    // noreturn lets namedAt and eventAt end with a refusal instead of a return value.
    [[noreturn]] void refuse(const std::string& problem) const { throw Refusal{number_, problem}; }

    void expectValues(std::size_t count) const {
        if (valueCount() != count) {
            refuse(quoted(keyword()) + " takes " + std::to_string(count) + " value" +
                   (count == 1 ? "" : "s") + ", not " + std::to_string(valueCount()));
        }
    }

    // Both bounds are allowed values. Callers that cast the result to a narrower type rely on
    // highest to keep it in range.
    std::uint64_t numberAt(std::size_t index, std::uint64_t lowest, std::uint64_t highest,
                           std::string_view what) const {
        const std::string_view digits = value(index);
        const std::optional<std::uint64_t> parsed = plainNumber(digits);
        if (!parsed || *parsed < lowest || *parsed > highest) {
            refuse("bad " + std::string(what) + " " + quoted(digits) + ": a number " +
                   std::to_string(lowest) + ".." + std::to_string(highest));
        }
        return *parsed;
    }

    // Takes exactly "0" or "1"; "01" fails in plainNumber.
    bool bitAt(std::size_t index, std::string_view what) const {
        return numberAt(index, 0, 1, what) == 1;
    }

    float floatAt(std::size_t index) const {
        const std::string_view text = value(index);
        const std::optional<float> parsed = parseHexFloat(text);
        // "1.80p+0" reads as 1.5, but hexFloatText writes "1.8p+0", so it is refused. Comparing
        // texts also works for "nan", which as a float equals nothing.
        if (!parsed || hexFloatText(*parsed) != text) {
            refuse("bad number " + quoted(text) + ": a float as std::to_chars writes it in hex");
        }
        return *parsed;
    }

    template <typename Value, std::size_t count>
    Value namedAt(std::size_t index, const std::array<Named<Value>, count>& names,
                  std::string_view what) const {
        for (const Named<Value>& name : names) {
            if (name.name == value(index)) {
                return name.value;
            }
        }
        refuse("bad " + std::string(what) + " " + quoted(value(index)));
    }

    // Eight lower-case hexadecimal digits, as a 32-bit pattern.
    std::int32_t checksumAt(std::size_t index) const {
        const std::string_view digits = value(index);
        std::uint32_t parsed = 0;
        const char* end = digits.data() + digits.size();
        // from_chars would take capitals and fewer digits, so length and alphabet are tested
        // first. The cast below undoes the one in checksumText: "ffffffff" becomes -1.
        if (digits.size() != 8 || digits.find_first_not_of("0123456789abcdef") != digits.npos ||
            std::from_chars(digits.data(), end, parsed, 16).ptr != end) {
            refuse("bad checksum " + quoted(digits) + ": 8 lower-case hexadecimal digits");
        }
        return static_cast<std::int32_t>(parsed);
    }

    int keyAt(std::size_t index) const { return keyOf(value(index)); }

    // Takes the spelling itself and not an index, because a key event's word has a sign in front
    // that must come off first.
    int keyOf(std::string_view spelling) const {
        const std::optional<int> code = keyOfSpelling(spelling);
        if (!code) {
            refuse("unknown key " + quoted(spelling) +
                   ": a key is a name, A-Z, 0-9 or # and a code 0..255");
        }
        return *code;
    }

  private:
    Words words_;
    std::size_t number_;
};

// The next line, which must begin with keyword.
Line lineOf(Lines& lines, std::string_view keyword) {
    const std::string_view text = lines.next();
    Line line(text, lines.number());
    if (line.keyword() != keyword) {
        line.refuse("expected the line " + quoted(keyword) + ", not " + quoted(text));
    }
    return line;
}

Line lineOf(Lines& lines, std::string_view keyword, std::size_t values) {
    Line line = lineOf(lines, keyword);
    line.expectValues(values);
    return line;
}

bool bitLine(Lines& lines, std::string_view keyword) {
    return lineOf(lines, keyword, 1).bitAt(0, keyword);
}

template <std::size_t count>
std::array<float, count> floatsLine(Lines& lines, std::string_view keyword) {
    const Line line = lineOf(lines, keyword, count);
    std::array<float, count> values{};
    for (std::size_t i = 0; i < count; ++i) {
        values[i] = line.floatAt(i);
    }
    return values;
}

void readFormatLine(Lines& lines) {
    // Tested before next(), which would call an empty file cut short.
    if (lines.atEnd()) {
        throw Refusal{1, "an empty file, not a replay"};
    }
    const std::string_view line = lines.next();
    if (line == kFormatLine) {
        return;
    }
    // Comes after the exact match, so what gets here is another version: "# calvex replay 2" is
    // reported as version "2".
    if (line.starts_with(kFormatPrefix)) {
        throw Refusal{1, "a replay of format version " + quoted(line.substr(kFormatPrefix.size())) +
                             "; this program reads version 1"};
    }
    throw Refusal{1, "not a replay: the first line is not " + quoted(kFormatLine)};
}

std::string readProgramLine(Lines& lines, std::string_view programVersion) {
    const Line line = lineOf(lines, "program", 1);
    const std::string_view version = line.value(0);
    // Any difference in the text refuses the replay, before the start and the events are read.
    if (version != programVersion) {
        line.refuse("played by calvex " + quoted(version) + "; this is calvex " +
                    quoted(programVersion) + ", whose play may differ");
    }
    return std::string(version);
}

std::vector<int> readHeldKeys(Lines& lines) {
    const Line line = lineOf(lines, "held");
    std::vector<int> held;
    for (std::size_t i = 0; i < line.valueCount(); ++i) {
        const int key = line.keyAt(i);
        // Strictly ascending: "A B" (65, 66) passes, "B A" and "A A" do not. formatReplay keeps
        // the log's order, so a log must hold its keys sorted to be readable again.
        if (!held.empty() && key <= held.back()) {
            line.refuse("the held keys stand in ascending order of their codes, once each");
        }
        held.push_back(key);
    }
    return held;
}

ReplayScene readScene(Lines& lines) {
    ReplayScene scene;
    // Each call takes one line from the cursor, so these statements must keep the order in which
    // startText writes them.
    scene.spin = floatsLine<1>(lines, "spin")[0];
    scene.helpColour = floatsLine<3>(lines, "help-colour");
    scene.helpAngles = floatsLine<3>(lines, "help-angles");
    scene.helpTargets = floatsLine<3>(lines, "help-targets");
    const Line shape = lineOf(lines, "help-shape", 1);
    scene.helpShape = static_cast<std::int32_t>(
        shape.numberAt(0, 0, std::numeric_limits<std::int32_t>::max(), "shape"));
    // The scene's own array sets the count, which the loop below relies on.
    const Line blink = lineOf(lines, "menu-blink", scene.menuBlink.size());
    for (std::size_t i = 0; i < scene.menuBlink.size(); ++i) {
        scene.menuBlink[i] = blink.bitAt(i, "blink");
    }
    return scene;
}

ReplayStart readStart(Lines& lines) {
    ReplayStart start;
    start.mode = lineOf(lines, "mode", 1).namedAt(0, kModes, "mode");
    start.level =
        static_cast<std::int32_t>(lineOf(lines, "level", 1).numberAt(0, 1, kLastLevel, "level"));
    start.seed =
        static_cast<std::uint32_t>(lineOf(lines, "seed", 1).numberAt(0, 0, kLargest32, "seed"));
    // The phase runs from 0 to 1199, one below the period.
    start.timerPhase = static_cast<std::uint32_t>(
        lineOf(lines, "phase", 1).numberAt(0, 0, kTimerPeriod - 1, "phase"));
    const Line menu = lineOf(lines, "menu", 2);
    start.menuVisible = menu.bitAt(0, "menu");
    start.menuSelection = static_cast<std::int8_t>(menu.numberAt(1, 1, kLastMenuItem, "selection"));
    start.helpVisible = bitLine(lines, "help");
    start.stackVisible = bitLine(lines, "stack");
    start.unfocused = bitLine(lines, "unfocused");
    start.soundOn = bitLine(lines, "sound");
    start.panelVisible = bitLine(lines, "panel");
    start.classicView = bitLine(lines, "classic-view");
    start.shellScreen = lineOf(lines, "screen", 1).namedAt(0, kScreens, "screen");
    start.heldKeys = readHeldKeys(lines);
    start.scene = readScene(lines);
    return start;
}

// A key event's word: "+KEY" or "-KEY".
ReplayEvent keyEvent(const Line& line, std::string_view word) {
    // The caller has seen a leading + or -, so anything but + is a key up. A bare sign leaves an
    // empty spelling, which keyOf refuses.
    const ReplayEventKind kind = word[0] == '+' ? ReplayEventKind::keyDown : ReplayEventKind::keyUp;
    // Tick 0 is a placeholder that readTickLine overwrites.
    return {0, kind, line.keyOf(word.substr(1))};
}

// The event whose word stands at `index`; moves `index` past its words.
ReplayEvent eventAt(const Line& line, std::size_t& index) {
    const std::string_view what = line.value(index++);
    // Key words are told by their first character; "focus+" and "focus-" carry the sign at the end
    // and go on to the table.
    if (what.starts_with('+') || what.starts_with('-')) {
        return keyEvent(line, what);
    }
    struct Kind {
        std::string_view word;
        ReplayEventKind kind;
        bool hasValue;
    };
    constexpr std::array<Kind, 8> kKinds{{
        {"focus+", ReplayEventKind::focusGained, false},
        {"focus-", ReplayEventKind::focusLost, false},
        {"panel", ReplayEventKind::panel, true},
        {"sound", ReplayEventKind::sound, true},
        {"screen", ReplayEventKind::screen, true},
        {"late", ReplayEventKind::lateRound, true},
        {"rest", ReplayEventKind::rest, true},
        {"lock", ReplayEventKind::lock, true},
    }};
    for (const Kind& kind : kKinds) {
        if (kind.word != what) {
            continue;
        }
        if (!kind.hasValue) {
            return {0, kind.kind, 0};
        }
        // Without this test a line ending in "lock" would read past its last word.
        if (index == line.valueCount()) {
            line.refuse(quoted(what) + " without its value");
        }
        const std::size_t at = index++;
        if (kind.kind == ReplayEventKind::screen) {
            return {0, kind.kind, static_cast<std::int32_t>(line.namedAt(at, kScreens, "screen"))};
        }
        if (kind.kind == ReplayEventKind::lock) {
            return {0, kind.kind, line.checksumAt(at)};
        }
        // A skip of 0 ticks is refused; the upper limit is the longest replay.
        if (kind.kind == ReplayEventKind::lateRound || kind.kind == ReplayEventKind::rest) {
            return {0, kind.kind,
                    static_cast<std::int32_t>(line.numberAt(at, 1, kLargestTicksSkipped, "ticks"))};
        }
        // What is left is panel and sound, whose value is 0 or 1.
        return {0, kind.kind, static_cast<std::int32_t>(line.bitAt(at, what))};
    }
    line.refuse("unknown event " + quoted(what));
}

// The events of one tick's line, in their order.
void readTickLine(const Line& line, std::uint64_t tick, std::vector<ReplayEvent>& events) {
    if (line.valueCount() == 0) {
        line.refuse("an event without what happened");
    }
    // Ticks must rise strictly from line to line, which matches formatReplay's gathering of a
    // tick's events on one line.
    if (!events.empty() && tick <= events.back().tick) {
        line.refuse(tick == events.back().tick
                        ? "tick " + std::to_string(tick) +
                              " again: the events of a tick stand on one line"
                        : "the tick goes down, from " + std::to_string(events.back().tick));
    }
    // eventAt moves index by one or two words: in "120 late 3 +Left" it goes 0, 2, 3.
    for (std::size_t index = 0; index < line.valueCount();) {
        ReplayEvent event = eventAt(line, index);
        event.tick = tick;
        events.push_back(event);
    }
}

ReplayResult resultOf(const Line& line) {
    line.expectValues(7);
    ReplayResult result;
    result.end = line.namedAt(0, kEnds, "end");
    result.tick = line.numberAt(1, 0, kLargestUnsigned, "tick");
    result.mode = line.namedAt(2, kModes, "mode");
    result.rows = static_cast<std::uint32_t>(line.numberAt(3, 0, kLargest32, "rows"));
    result.level = static_cast<std::int32_t>(line.numberAt(4, 1, kLastLevel, "level"));
    result.pieces = static_cast<std::uint32_t>(line.numberAt(5, 0, kLargest32, "pieces"));
    result.playMilliseconds =
        static_cast<std::uint32_t>(line.numberAt(6, 0, kLargest32, "milliseconds"));
    return result;
}

// The events up to the end line, and the result it gives.
void readEventsAndResult(Lines& lines, ReplayLog& log) {
    while (true) {
        const std::string_view text = lines.next();
        const Line line(text, lines.number());
        // Tested first, since "end" is not a number and would be refused below.
        if (line.keyword() == "end") {
            log.result = resultOf(line);
            // An event at the very tick of the end is allowed.
            if (!log.events.empty() && log.events.back().tick > log.result.tick) {
                line.refuse("the game ends at tick " + std::to_string(log.result.tick) +
                            ", before its last event");
            }
            return;
        }
        const std::optional<std::uint64_t> tick = plainNumber(line.keyword());
        if (!tick) {
            line.refuse("unknown line " + quoted(line.keyword()) +
                        ": an event begins with its tick, the game's end with \"end\"");
        }
        readTickLine(line, *tick, log.events);
    }
}

bool readDigest(Lines& lines, std::string_view text) {
    // Taken before the md5 line is read, so the digest covers the text up to and including the LF
    // of the end line.
    const std::size_t digested = lines.offset();
    const Line line = lineOf(lines, "md5", 1);
    const std::string_view digest = line.value(0);
    // A digest of the wrong shape is refused; one of the right shape that differs gives false.
    if (digest.size() != 32 ||
        digest.find_first_not_of("0123456789abcdef") != std::string_view::npos) {
        line.refuse("bad digest " + quoted(digest) + ": 32 lower-case hexadecimal digits");
    }
    if (!lines.atEnd()) {
        throw Refusal{lines.number() + 1, "more after the digest, which ends a replay"};
    }
    return digestOf(text.substr(0, digested)) == digest;
}

}  // namespace

ReplayText parseReplay(std::string_view text, std::string_view programVersion) {
    if (text.size() > kLargestReplay) {
        return {{}, 1, "larger than 1 MiB, too large for a replay", false};
    }
    ReplayText parsed;
    try {
        Lines lines(text);
        readFormatLine(lines);
        parsed.log.programVersion = readProgramLine(lines, programVersion);
        parsed.log.start = readStart(lines);
        readEventsAndResult(lines, parsed.log);
        parsed.digestMatches = readDigest(lines, text);
    } catch (const Refusal& refusal) {
        // Whatever was parsed up to the refusal is dropped; the caller gets an empty log with the
        // line and the cause.
        return {{}, refusal.line, refusal.problem, false};
    }
    return parsed;
}

std::string formatReplay(const ReplayLog& log) {
    std::string text =
        std::string(kFormatLine) + "\nprogram " + log.programVersion + "\n" + startText(log.start);
    // Events must already be in tick order: endOfTick joins neighbours only, and a tick that came
    // back later would make a second line that readTickLine refuses.
    const std::span<const ReplayEvent> events = log.events;
    for (std::size_t first = 0; first < events.size();) {
        const std::size_t end = endOfTick(events, first);
        text += tickLineText(events.subspan(first, end - first));
        first = end;
    }
    text += resultText(log.result);
    // digestOf sees the text before the md5 line is added, the same bytes readDigest hashes.
    return text + "md5 " + digestOf(text) + "\n";
}
