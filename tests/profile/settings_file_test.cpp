/*
 * Checks the text form of the settings in both directions. parseSettings turns text into a
 * SettingsReading, which holds usable settings whatever the text was, plus diagnostics in line
 * order; formatSettings, completedSettings and updatedSettings produce text, which most tests feed
 * back through parsed() to see the same settings return. Expected values start from
 * defaultSettings() with a few fields changed, since a setting the text leaves out keeps its
 * default. Completing only appends to the player's text, while updating rewrites lines where they
 * stand.
 */
#include "shell/profile/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/virtual_keys.h"
#include "shell/profile/key_names.h"

namespace {

using namespace std::string_literals;

// Lets expected bindings use the names a player would write. Letter keys need no lookup: their
// code is the capital letter, as in 'S'.
int key(std::string_view name) {
    return virtualKeyNamed(name).value();
}

// The action's value is its index in bindings. The result refers into settings, so assigning to it
// changes them, and it must not outlive them.
std::vector<int>& keysOf(Settings& settings, Action action) {
    return settings.bindings[static_cast<std::size_t>(action)];
}

// The defaults with one action's keys replaced.
Settings defaultsWith(Action action, std::vector<int> keys) {
    Settings settings = defaultSettings();
    keysOf(settings, action) = std::move(keys);
    return settings;
}

// The name passed here is what each expected diagnostic starts with.
SettingsReading parsed(std::string_view text) {
    return parseSettings(text, "calvex.conf");
}

TEST(SettingsFile, TheDefaultFileAndAnEmptyOneGiveTheDefaults) {
    // It has no [game] section and no language line, so it also shows that settings left out keep
    // their defaults without a diagnostic.
    const char* defaultFile =
        "# comments and blank lines are ignored\n"
        "\n"
        "[keys]\n"
        "left = Left\n"
        "right = Right\n"
        "turn = Up\n"
        "down = Down\n"
        "drop = Space\n"
        "sound = M\n"
        "pause = P, Pause\n"
        "panel = Tab\n"
        "[view]\n"
        "panel = on\n"
        "classic = off\n";
    for (const char* text : {defaultFile, "", "\n\n   \t\n# only a comment"}) {
        const SettingsReading reading = parsed(text);
        EXPECT_EQ(reading.settings, defaultSettings()) << text;
        EXPECT_TRUE(reading.diagnostics.empty()) << text;
    }
    const Settings defaults = defaultSettings();
    // Spelled out as key codes in the order of the actions, because the loop above compares only
    // with defaultSettings() and would not notice a change in the defaults themselves.
    const std::vector<std::vector<int>> expected = {
        {37}, {39}, {38}, {40}, {32}, {'M'}, {'P', vk::Pause}, {vk::Tab}};
    EXPECT_EQ(std::vector<std::vector<int>>(defaults.bindings.begin(), defaults.bindings.end()),
              expected);
    EXPECT_TRUE(defaults.panelOn);
    EXPECT_FALSE(defaults.classicView);
    EXPECT_EQ(defaults.language, "");
}

struct GoodCase {
    const char* text;
    Settings expected;
};

TEST(SettingsFile, GoodLinesReplaceTheDefaultsOfTheActionsTheyName) {
    // Keys can trade places although, at the first of the two lines, the other action still has
    // its default key. The clash is judged with the whole text known, so the turn and down lines
    // appear below in both orders with one expected result.
    Settings swapped = defaultSettings();
    keysOf(swapped, Action::Left) = {key("Right")};
    keysOf(swapped, Action::Right) = {key("Left")};
    Settings turnAndDownSwapped = defaultSettings();
    keysOf(turnAndDownSwapped, Action::Turn) = {key("Down"), key("W")};
    keysOf(turnAndDownSwapped, Action::Down) = {key("Up")};
    Settings view = defaultSettings();
    view.panelOn = false;
    view.language = "en";
    // Turning the classic view on turns the panel off unless a panel line says otherwise, and it
    // does not matter which of the two lines comes first.
    Settings classic = defaultSettings();
    classic.classicView = true;
    classic.panelOn = false;
    Settings classicWithThePanel = classic;
    classicWithThePanel.panelOn = true;
    // A comma where a key name is due is the comma key; the next one separates. So ",, Keypad 0"
    // reads as comma key, separator, Keypad 0, giving 188 and 96, and "Space,," gives 32 and 188.
    // Two lines for one action add their keys up, while for a view or game setting the last line
    // wins. A key named twice is kept once, and Left Shift and Right Shift are one key, 16.
    // Nothing after "=" leaves an action without keys.
    const GoodCase cases[] = {
        {"[keys]\ndown = S\n", defaultsWith(Action::Down, {'S'})},
        {"[keys]\nleft = Right\nright = Left\n", swapped},
        {"[keys]\nturn = Down, W\ndown = Up\n", turnAndDownSwapped},
        {"[keys]\ndown = Up\nturn = Down, W\n", turnAndDownSwapped},
        {"[KEYS]\nLeft = a, keypad 4\n", defaultsWith(Action::Left, {'A', 100})},
        {"[keys]\n  drop\t=\tF2  \n", defaultsWith(Action::Drop, {113})},
        {"[keys]\ndrop = ,\n", defaultsWith(Action::Drop, {188})},
        {"[keys]\ndrop = ,, Keypad 0, =, -\n", defaultsWith(Action::Drop, {188, 96, 187, 189})},
        {"[keys]\ndrop = Space,,\n", defaultsWith(Action::Drop, {32, 188})},
        {"[keys]\nsound =\n", defaultsWith(Action::Sound, {})},
        {"[keys]\npause = F5\npause = Pause\n", defaultsWith(Action::Pause, {116, vk::Pause})},
        {"[keys]\nleft = A, a, A\n", defaultsWith(Action::Left, {'A'})},
        {"[keys]\ndrop = Left Shift, Right Shift\n", defaultsWith(Action::Drop, {16})},
        {"[keys]\ndown = S\r\n[view]\r\npanel = off\r\nlanguage = en\r\n",
         [] {
             // Lines ending in CR LF must not leave the CR in the value, or "off" and "en" would
             // not be recognised.
             Settings s = defaultsWith(Action::Down, {'S'});
             s.panelOn = false;
             s.language = "en";
             return s;
         }()},
        {"[view]\npanel = OFF\nlanguage = EN\n", view},
        {"[view]\nclassic = on\n", classic},
        {"[view]\nclassic = On\npanel = off\n", classic},
        {"[view]\nclassic = on\npanel = on\n", classicWithThePanel},
        {"[view]\npanel = on\nclassic = on\n", classicWithThePanel},
        {"[view]\nclassic = on\nclassic = off\n", defaultSettings()},
        {"[view]\nlanguage = zh\nlanguage =\n", defaultSettings()},
        {"[GAME]\nLevel = 4\nsound = OFF\n",
         [] {
             // Names of sections and settings, and the values on and off, match in either letter
             // case.
             Settings s = defaultSettings();
             s.startingLevel = 4;
             s.soundOn = false;
             return s;
         }()},
        {"[game]\nlevel = 7\nlevel = 1\nsound = off\nsound = on\n", defaultSettings()},
    };
    for (const GoodCase& c : cases) {
        const SettingsReading reading = parsed(c.text);
        EXPECT_EQ(reading.settings, c.expected) << c.text;
        EXPECT_TRUE(reading.diagnostics.empty())
            << c.text << " gave " << testing::PrintToString(reading.diagnostics);
    }
}

// The text is a std::string, not a C string as in GoodCase, because one case has a zero byte in
// the middle.
struct BadCase {
    std::string text;
    std::string diagnostic;
    std::size_t badLine;  // of text, counted from 1
};

// Text without its line number `line` (from 1), line ends kept.
std::string withoutLine(const std::string& text, std::size_t line) {
    std::size_t start = 0;
    for (std::size_t i = 1; i < line; ++i) {
        start = text.find('\n', start) + 1;
    }
    const std::size_t end = text.find('\n', start);
    return text.substr(0, start) + (end == std::string::npos ? "" : text.substr(end + 1));
}

TEST(SettingsFile, EachBadLineGivesOneDiagnosticWithItsNumberAndAloneIsIgnored) {
    // A long value must not flood the diagnostic: 40 characters are quoted, followed by "...".
    const std::string longName(100000, 'A');
    // A bad line is refused whole: "left = A, Foo" does not bind A either. A clash names the
    // action that has the key, with "by default" added when no line gave it. In ", A" the comma is
    // already a key, so a separator is missing before A. A level is one plain digit from 1 to 7,
    // so "03" is refused. Quoted text is escaped: a zero byte shows as \x00, and quotes and
    // backslashes get a backslash.
    const BadCase cases[] = {
        {"[keys]\ndown = S\nleft\n", "calvex.conf:3: not a setting (no \"=\"): \"left\"", 3},
        {"left = A\n[keys]\ndown = S\n", "calvex.conf:1: \"left\" stands before any section", 1},
        {"[keys]\njump = Space\ndown = S\n", "calvex.conf:2: unknown action \"jump\"", 2},
        {"[keys]\nleft = Foo\ndown = S\n", "calvex.conf:2: unknown key name \"Foo\"", 2},
        {"[keys]\nleft = A, Foo\ndown = S\n", "calvex.conf:2: unknown key name \"Foo\"", 2},
        {"[keys]\ndrop = Escape\n", "calvex.conf:2: key \"Escape\" is fixed and cannot be bound",
         2},
        {"[keys]\nleft = A\nright = A\n", "calvex.conf:3: key \"A\" is already bound to \"left\"",
         3},
        {"[keys]\ndown = Left\n",
         "calvex.conf:2: key \"Left\" is already bound to \"left\" by default", 2},
        {"[keys]\npanel = P\n", "calvex.conf:2: key \"P\" is already bound to \"pause\" by default",
         2},
        {"[keys]\nleft = A,\n",
         "calvex.conf:2: a key name is missing after the last comma in \"A,\"", 2},
        {"[keys]\nleft = , A\n", "calvex.conf:2: no comma between the key names in \", A\"", 2},
        {"[view]\npanel = yes\n", "calvex.conf:2: panel is on or off, not \"yes\"", 2},
        {"[view]\nclassic = 1\n", "calvex.conf:2: classic is on or off, not \"1\"", 2},
        {"[view]\nlanguage = fr\n", "calvex.conf:2: language is zh or en, not \"fr\"", 2},
        {"[view]\nzoom = 2\n", "calvex.conf:2: unknown view setting \"zoom\"", 2},
        {"[game]\nlevel = 8\n", "calvex.conf:2: level is a number from 1 to 7, not \"8\"", 2},
        {"[game]\nlevel = 0\n", "calvex.conf:2: level is a number from 1 to 7, not \"0\"", 2},
        {"[game]\nlevel = 03\n", "calvex.conf:2: level is a number from 1 to 7, not \"03\"", 2},
        {"[game]\nsound = 1\n", "calvex.conf:2: sound is on or off, not \"1\"", 2},
        {"[game]\nspeed = 2\n", "calvex.conf:2: unknown game setting \"speed\"", 2},
        {"[keys]\nleft = A\0B\n"s, "calvex.conf:2: unknown key name \"A\\x00B\"", 2},
        {"[keys]\nleft = " + longName + "\ndown = S\n",
         "calvex.conf:2: unknown key name \"" + longName.substr(0, 40) + "...\"", 2},
        {"[keys]\r\nleft = \"Foo\\\"\r\n", R"(calvex.conf:2: unknown key name "\"Foo\\\"")", 2},
    };
    for (const BadCase& c : cases) {
        const SettingsReading reading = parsed(c.text);
        EXPECT_EQ(reading.diagnostics, std::vector<std::string>{c.diagnostic}) << c.text;
        // Ignoring a line must equal its not being there, so the expected settings come from
        // parsing the rest. The good lines around it still count.
        EXPECT_EQ(reading.settings, parsed(withoutLine(c.text, c.badLine)).settings) << c.text;
    }
}

TEST(SettingsFile, TheLinesUnderAnUnknownSectionAreIgnoredWithTheSectionsDiagnostic) {
    // "[keys" starts like a section, so it ends the [keys] above it, and "up = W" is not read as a
    // key line. Neither that line nor "right = Nonsense" gets a diagnostic of its own: one for the
    // section covers them.
    const SettingsReading reading =
        parsed("[colours]\nleft = A\nright = Nonsense\n[keys]\ndown = S\n[keys\nup = W\n");
    EXPECT_EQ(reading.diagnostics,
              (std::vector<std::string>{
                  "calvex.conf:1: unknown section \"[colours]\"; the lines under it are ignored",
                  "calvex.conf:6: unknown section \"[keys\"; the lines under it are ignored"}));
    EXPECT_EQ(reading.settings, defaultsWith(Action::Down, {'S'}));
}

TEST(SettingsFile, FixedKeysCannotBeBoundUnderAnyOfTheirNames) {
    // Some keys have more than one name or letter case, and the refusal must hold for each
    // spelling here.
    for (const char* name : {"Escape", "Return", "Keypad Enter", "X", "q", "F10", "F11"}) {
        const SettingsReading reading = parsed(std::string("[keys]\ndrop = ") + name + "\n");
        ASSERT_EQ(reading.diagnostics.size(), 1u) << name;
        EXPECT_NE(reading.diagnostics[0].find("is fixed and cannot be bound"), std::string::npos)
            << reading.diagnostics[0];
        EXPECT_EQ(reading.settings, defaultSettings()) << name;
    }
}

TEST(SettingsFile, AnActionWhoseLinesWereAllRefusedKeepsTheDefaultsNobodyTook) {
    // left keeps Left by default, so the line is refused, and down falls back to its own default,
    // which nobody else has claimed.
    const SettingsReading downRefused = parsed("[keys]\ndown = Left\n");
    EXPECT_EQ(downRefused.settings, defaultSettings());

    // Down went to turn, so down is left with no key at all.
    const SettingsReading downTaken = parsed("[keys]\nturn = Down\ndown = Left\n");
    Settings expected = defaultsWith(Action::Turn, {key("Down")});
    keysOf(expected, Action::Down) = {};
    EXPECT_EQ(downTaken.settings, expected);
    EXPECT_EQ(downTaken.diagnostics,
              std::vector<std::string>{
                  "calvex.conf:3: key \"Left\" is already bound to \"left\" by default"});
}

TEST(SettingsFile, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    // The mark stands before a section, an empty line and a comment in turn. Taken as text it
    // would spoil the first line, and "[keys]" would no longer be read as a section.
    for (const char* text :
         {"\xEF\xBB\xBF[keys]\ndown = S\n", "\xEF\xBB\xBF\r\n[keys]\r\ndown = S\r\n",
          "\xEF\xBB\xBF# Notepad's\n[keys]\ndown = S\n"}) {
        const SettingsReading reading = parsed(text);
        EXPECT_EQ(reading.settings, defaultsWith(Action::Down, {'S'})) << text;
        EXPECT_TRUE(reading.diagnostics.empty()) << testing::PrintToString(reading.diagnostics);
    }
}

// A file of junk gives ten lines and a count, not a line per line of it.
TEST(SettingsFile, ManyBadLinesGiveTheFirstTenAndACountOfTheRest) {
    std::string text = "[keys]\n";
    for (int i = 0; i < 1000; ++i) {
        text += "jump = Space\n";
    }
    // A good line after the junk shows that reading goes on once the ten diagnostics are used up.
    text += "down = S\n";
    const SettingsReading reading = parsed(text);
    ASSERT_EQ(reading.diagnostics.size(), 11u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(reading.diagnostics[i],
                  "calvex.conf:" + std::to_string(i + 2) + ": unknown action \"jump\"");
    }
    EXPECT_EQ(reading.diagnostics[10],
              "calvex.conf: 990 more lines cannot be used and are ignored");
    EXPECT_EQ(reading.settings, defaultsWith(Action::Down, {'S'}));

    // Taking out 990 of the lines leaves exactly ten bad ones: each is listed, and no count line
    // follows.
    text.erase(text.find("jump"), std::string("jump = Space\n").size() * 990);
    EXPECT_EQ(parsed(text).diagnostics.size(), 10u);
}

TEST(SettingsFile, DiagnosticsComeInTheOrderOfTheLines) {
    const SettingsReading reading =
        parsed("[keys]\nleft = A\nright = A\nnonsense\ndown = P\n[view]\npanel = 2\n");
    const int badLines[] = {3, 4, 5, 7};
    ASSERT_EQ(reading.diagnostics.size(), std::size(badLines));
    for (std::size_t i = 0; i < std::size(badLines); ++i) {
        const std::string prefix = "calvex.conf:" + std::to_string(badLines[i]) + ":";
        EXPECT_EQ(reading.diagnostics[i].rfind(prefix, 0), 0u) << reading.diagnostics[i];
    }
}

TEST(SettingsFile, JunkGivesOneLineDiagnosticsAndKeepsEveryKeyOnOneAction) {
    // A fixed start value gives the same junk on each run, so a failure can be repeated. The
    // unsigned arithmetic wraps, and the shift takes higher bits because the low ones of such a
    // generator repeat quickly.
    std::uint32_t state = 12345;
    const auto nextByte = [&state] {
        state = state * 1103515245u + 12345u;
        return static_cast<char>(state >> 16);
    };
    const std::string alphabet = "[]=,# \t\r\nkeysviewleftdropanel:AZ09";
    for (int round = 0; round < 200; ++round) {
        // Even rounds start inside [keys]; every third round uses raw bytes, the others characters
        // that often form names, commas and sections. As 2 and 3 share no factor, all four
        // combinations occur.
        std::string text = round % 2 == 0 ? "[keys]\n" : "";
        for (int i = 0; i < 400; ++i) {
            const char byte = nextByte();
            text += round % 3 == 0 ? byte
                                   : alphabet[static_cast<unsigned char>(byte) % alphabet.size()];
        }
        const SettingsReading reading = parsed(text);
        for (const std::string& diagnostic : reading.diagnostics) {
            EXPECT_EQ(diagnostic.find_first_of("\r\n"), std::string::npos) << diagnostic;
        }
        // Collects the keys across all actions, so a key bound twice shows up whether it sits on
        // two actions or twice on one.
        std::vector<int> seen;
        for (const std::vector<int>& keys : reading.settings.bindings) {
            for (const int k : keys) {
                EXPECT_EQ(std::count(seen.begin(), seen.end(), k), 0) << text;
                seen.push_back(k);
            }
        }
    }
}

TEST(SettingsFile, FormattedSettingsParseBackToTheSame) {
    // Picks values that are easy to lose in writing: the comma key between separators, "=" and
    // backslash as key names, keys swapped between left and right, and an action with no keys,
    // which needs a line of its own or its default would return.
    Settings everything = defaultSettings();
    keysOf(everything, Action::Left) = {key("Right"), key(","), key("Keypad 4")};
    keysOf(everything, Action::Right) = {key("Left")};
    keysOf(everything, Action::Sound) = {};
    keysOf(everything, Action::Drop) = {key("\\"), key("Left Shift"), key("=")};
    everything.panelOn = false;
    everything.language = "zh";
    everything.startingLevel = 6;
    everything.soundOn = false;
    // Here the panel needs its line: the classic view alone would turn it off on reading.
    Settings classicWithThePanel = everything;
    classicWithThePanel.classicView = true;
    classicWithThePanel.panelOn = true;
    for (const Settings& settings : {defaultSettings(), everything, classicWithThePanel}) {
        const std::string text = formatSettings(settings);
        const SettingsReading reading = parsed(text);
        EXPECT_EQ(reading.settings, settings) << text;
        EXPECT_TRUE(reading.diagnostics.empty()) << text;
    }
}

TEST(SettingsFile, TheDefaultsFormatAsTheDocumentedFile) {
    std::string lines;
    const std::string text = formatSettings(defaultSettings());
    std::size_t start = 0;
    // Drops the comment lines and keeps the rest, blank lines included. It relies on a line end
    // after the last line: without one, find gives npos and end + 1 wraps to 0.
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        if (line.rfind('#', 0) != 0) {
            lines += line + "\n";
        }
        start = end + 1;
    }
    // No language line is expected, because the default language is empty.
    EXPECT_EQ(lines,
              "[keys]\nleft = Left\nright = Right\nturn = Up\ndown = Down\ndrop = Space\n"
              "sound = M\npause = P, Pause\npanel = Tab\n[view]\npanel = on\nclassic = off\n"
              "[game]\nlevel = 1\nsound = on\n");
}

struct CompletionCase {
    const char* what;
    std::string own;
    std::string added;  // after own, a line end added when own has none
};

// What --write-settings writes: the player's lines as they are, then what
// they leave out, so that the file reads as the settings in force.
TEST(SettingsFile, CompletingAFileKeepsItsLinesAndAddsWhatTheyLeaveOut) {
    // Differs from the defaults in two places, so the added lines must come from the settings in
    // force, not from the defaults.
    Settings inForce = defaultsWith(Action::Down, {'S'});
    inForce.language = "en";
    const std::string note =
        "# The settings in force that the lines above leave out, written by\n"
        "# calvex --write-settings:\n";
    const std::string view = "[view]\npanel = on\nclassic = off\n";
    const std::string otherKeys =
        "left = Left\nright = Right\nturn = Up\ndrop = Space\nsound = M\npause = P, Pause\n"
        "panel = Tab\n";
    const std::string game = "[game]\nlevel = 1\nsound = on\n";
    // The text added depends on which names the file uses, not on whether their values are usable:
    // "left = Foo" and "level = 9" count as named and are not added again. Names under an unknown
    // section do not count. A section heading is added only when something under it is left out,
    // even if the file has that section already. A last line without an end gets one first, or the
    // note would run on behind it.
    const CompletionCase cases[] = {
        {"comments and a key", "# mine\n[keys]\ndown = S\n",
         note + "[keys]\n" + otherKeys + view + "language = en\n" + game},
        {"no end on the last line", "[KEYS]\n  Down = S",
         "\n" + note + "[keys]\n" + otherKeys + view + "language = en\n" + game},
        {"a line that cannot be used still names its action",
         "[keys]\ndown = S\nleft = Foo\n[view]\nlanguage = en\n[game]\nlevel = 9\n",
         note +
             "[keys]\nright = Right\nturn = Up\ndrop = Space\nsound = M\n"
             "pause = P, Pause\npanel = Tab\n" +
             view + "[game]\nsound = on\n"},
        {"names under an unknown section name nothing", "[colours]\ndown = S\npanel = on\n",
         note +
             "[keys]\nleft = Left\nright = Right\nturn = Up\ndown = S\ndrop = Space\n"
             "sound = M\npause = P, Pause\npanel = Tab\n" +
             view + "language = en\n" + game},
        {"only the view and the game left out", "[keys]\n" + otherKeys + "down = S\n",
         note + view + "language = en\n" + game},
        {"the classic view named, the panel not",
         "[keys]\n" + otherKeys +
             "down = S\n[view]\nclassic = off\n[game]\nlevel = 1\nsound = on\n",
         note + "[view]\npanel = on\nlanguage = en\n"},
    };
    for (const CompletionCase& c : cases) {
        const std::string completed = completedSettings(c.own, inForce);
        EXPECT_EQ(completed, c.own + c.added) << c.what;
    }
}

TEST(SettingsFile, CompletingGivesTheSettingsInForceWhateverTheFileHeld) {
    Settings inForce = defaultsWith(Action::Down, {'S'});
    inForce.panelOn = true;
    // The lines in these texts agree with the settings in force. They have to, since completing
    // does not change a line that is already there.
    for (const std::string& own :
         {""s, "\xEF\xBB\xBF[keys]\r\ndown = S\r\n"s, "# nothing but a comment"s,
          "[keys]\nleft = Left\nright = Right\nturn = Up\ndown = S\ndrop = Space\nsound = M\n"
          "pause = P, Pause\npanel = Tab\n[view]\npanel = on\n[game]\nlevel = 1\nsound = on\n"s}) {
        const std::string completed = completedSettings(own, inForce);
        EXPECT_EQ(completed.substr(0, own.size()), own);
        const SettingsReading reading = parsed(completed);
        EXPECT_EQ(reading.settings, inForce) << completed;
        EXPECT_TRUE(reading.diagnostics.empty()) << completed;
        // The completed text names everything, so completing it once more must add nothing.
        EXPECT_EQ(completedSettings(completed, inForce), completed) << "named twice: " << completed;
    }
    EXPECT_EQ(completedSettings("", inForce), formatSettings(inForce));
    const std::string crlf = completedSettings("[keys]\r\ndown = S\r\n", inForce);
    // The first line end must be CR LF, and the counts must match: lines added with a bare LF
    // would raise only one of them.
    EXPECT_EQ(crlf.find('\n'), crlf.find("\r\n") + 1);
    EXPECT_EQ(std::count(crlf.begin(), crlf.end(), '\n'),
              std::count(crlf.begin(), crlf.end(), '\r'));
}

struct UpdateCase {
    const char* what;
    std::string own;
    std::string updated;
};

// What the settings screen saves: the lines of its settings changed where
// they stand, everything else of the player's kept as it is.
TEST(SettingsFile, UpdatingChangesTheLinesOfTheSettingsInPlace) {
    Settings chosen = defaultsWith(Action::Drop, {'S'});
    chosen.startingLevel = 3;
    chosen.soundOn = false;
    chosen.language = "en";
    const std::string keys =
        "left = Left\nright = Right\nturn = Up\ndown = Down\ndrop = S\nsound = M\n"
        "pause = P, Pause\npanel = Tab\n";
    const std::string view = "panel = on\nclassic = off\nlanguage = en\n";
    const std::string game = "level = 3\nsound = off\n";
    // A setting is rewritten at its first line, and the whole line goes: the indent and "# old"
    // around "drop = Space" disappear. Later lines of it are removed, so "pause = Pause" does not
    // add to the new keys. Settings not named go behind the last setting line of the last section
    // of their kind, or right under its heading if it has none, and so before blank lines and
    // comments that follow. A section that is missing altogether is added at the end.
    const UpdateCase cases[] = {
        {"an empty file", "", "[keys]\n" + keys + "[view]\n" + view + "[game]\n" + game},
        {"comments, unknown lines and sections stay where they are",
         "# my keys\n[keys]\n  drop = Space   # old\njump = J\n\n# the look\n[colours]\nwell = "
         "red\n[view]\nzoom = 2\n",
         "# my keys\n[keys]\ndrop = S\njump = J\nleft = Left\nright = Right\nturn = Up\n"
         "down = Down\nsound = M\npause = P, Pause\npanel = Tab\n\n# the look\n[colours]\n"
         "well = red\n[view]\nzoom = 2\n" +
             view + "[game]\n" + game},
        {"a later line of the same setting is dropped, an unusable one rewritten",
         "[keys]\npause = F5\ndrop = Foo\npause = Pause\n[game]\nlevel = 9\nlevel = 2\n",
         "[keys]\npause = P, Pause\ndrop = S\nleft = Left\nright = Right\nturn = Up\n"
         "down = Down\nsound = M\npanel = Tab\n[game]\nlevel = 3\nsound = off\n[view]\n" +
             view},
        {"what is left out joins the last section of its kind",
         "[view]\npanel = on\n[keys]\ndrop = Space\n# end of keys\n[view]\n# nothing yet\n",
         "[view]\npanel = on\n[keys]\ndrop = S\nleft = Left\nright = Right\nturn = Up\n"
         "down = Down\nsound = M\npause = P, Pause\npanel = Tab\n# end of keys\n[view]\n"
         "classic = off\nlanguage = en\n# nothing yet\n[game]\n" +
             game},
        {"line ends and the byte order mark are the file's",
         "\xEF\xBB\xBF[game]\r\nsound = on\r\nlevel = 1",
         "\xEF\xBB\xBF[game]\r\nsound = off\r\nlevel = 3\r\n[keys]\r\nleft = Left\r\n"
         "right = Right\r\nturn = Up\r\ndown = Down\r\ndrop = S\r\nsound = M\r\n"
         "pause = P, Pause\r\npanel = Tab\r\n[view]\r\npanel = on\r\nclassic = off\r\n"
         "language = en\r\n"},
    };
    for (const UpdateCase& c : cases) {
        const std::string updated = updatedSettings(c.own, chosen);
        EXPECT_EQ(updated, c.updated) << c.what;
        // Only the settings are compared: kept lines such as "jump = J" and "zoom = 2" still give
        // diagnostics.
        const SettingsReading reading = parsed(updated);
        EXPECT_EQ(reading.settings, chosen) << c.what;
        // The written form must be stable, or each save would change the player's file a little
        // more.
        EXPECT_EQ(updatedSettings(updated, chosen), updated) << c.what << ": a second save";
    }
}

// Every choice the screen can make reads back from the file it saved,
// whatever the file held: keys moved between actions, left empty, the
// language given back to the game.
TEST(SettingsFile, UpdatedSettingsReadBackAsTheyWereSaved) {
    // A and Right go to left, Left goes to right, and sound has no key, so a line left over from
    // the old file would clash or bring back a key.
    Settings moved = defaultsWith(Action::Left, {key("Right"), 'A'});
    keysOf(moved, Action::Right) = {key("Left")};
    keysOf(moved, Action::Sound) = {};
    Settings noLanguage = defaultSettings();
    noLanguage.language = "";
    // The last text spreads lines for right and sound over two [keys] sections. As key lines add
    // up, a forgotten "right = B" or "sound = N" would show in the reading. With "language = zh",
    // going back to the empty language means the old value must not survive.
    for (const std::string& own :
         {""s, "[keys]\ndown = Left\nleft = Down\n"s, "[view]\nlanguage = zh\n"s,
          "[keys]\nright = A\nright = B\nsound = M\n[keys]\nsound = N\n"s}) {
        for (const Settings& settings : {moved, noLanguage}) {
            const SettingsReading reading = parsed(updatedSettings(own, settings));
            EXPECT_EQ(reading.settings, settings) << own;
            EXPECT_TRUE(reading.diagnostics.empty()) << own;
        }
    }
}

}  // namespace
