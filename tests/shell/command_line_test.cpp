// The game's command line: what each form asks for, and what it refuses.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "shell/profile/settings_file.h"
#include "shell/program/command_line.h"
#include "shell/program/language_choice.h"

namespace {

using Action = CommandLine::Action;

// The arguments as one line, for test listings.
void printArguments(const std::vector<const char*>& arguments, std::ostream* out) {
    // Empty before the first argument and a space from then on, so the separators add no blank at
    // either end and an empty list prints as "".
    const char* separator = "";
    *out << '"';
    for (const char* argument : arguments) {
        *out << separator << argument;
        separator = " ";
    }
    *out << '"';
}

// The list holds only the arguments after the program's name; an empty one must give Play. The
// vector ends with this call, but the strings in it are literals and live on.
CommandLine parse(std::vector<const char*> arguments) {
    return parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

struct Accepted {
    std::vector<const char*> arguments;
    Action action;
    std::optional<std::string> dataPath;
    // Left out by most rows, which then check that their options leave the window at its default.
    // The first --fullscreen row spells out 800 x 600 because turning full screen on keeps the
    // default size.
    WindowOptions window = {};
};

// googletest calls this to describe a parameter; without it a failing row would be listed as raw
// bytes.
void PrintTo(const Accepted& accepted, std::ostream* out) {
    printArguments(accepted.arguments, out);
}

class AcceptedCommandLines : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedCommandLines, AskForTheirAction) {
    const CommandLine line = parse(GetParam().arguments);
    EXPECT_EQ(line.action, GetParam().action);
    EXPECT_EQ(line.options.dataPath, GetParam().dataPath);
    EXPECT_EQ(line.options.window, GetParam().window);
    EXPECT_EQ(line.error, "");
}

// --data takes the next argument even if it looks like an option, so "--help" becomes a path
// there. A repeated --data or --window replaces the earlier value. 16384 is the largest side
// taken: 16385 is among the refused sizes below.
INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedCommandLines,
    testing::Values(Accepted{{}, Action::Play, std::nullopt},
                    Accepted{{"--help"}, Action::ShowHelp, std::nullopt},
                    Accepted{{"--version"}, Action::ShowVersion, std::nullopt},
                    Accepted{{"--data", "my.xq"}, Action::Play, "my.xq"},
                    Accepted{{"--data=my.xq"}, Action::Play, "my.xq"},
                    Accepted{{"--data", "--help"}, Action::Play, "--help"},
                    Accepted{{"--data", "a.xq", "--data", "b.xq"}, Action::Play, "b.xq"},
                    Accepted{{"--"}, Action::Play, std::nullopt},
                    Accepted{{"--fullscreen"}, Action::Play, std::nullopt, {800, 600, true}},
                    Accepted{{"--records"}, Action::PrintRecords, std::nullopt},
                    Accepted{{"--lang", "en"}, Action::Play, std::nullopt},
                    Accepted{{"--lang=zh"}, Action::Play, std::nullopt},
                    Accepted{{"--print-settings"}, Action::PrintSettings, std::nullopt},
                    Accepted{{"--write-settings"}, Action::WriteSettings, std::nullopt},
                    Accepted{{"--window", "1280x960"}, Action::Play, std::nullopt, {1280, 960}},
                    Accepted{{"--window=1x16384", "--fullscreen"},
                             Action::Play,
                             std::nullopt,
                             {1, 16384, true}},
                    Accepted{{"--window", "640x480", "--window", "1024x768"},
                             Action::Play,
                             std::nullopt,
                             {1024, 768}}));

struct Refused {
    std::vector<const char*> arguments;
    // Compared as a whole, so a change of wording in the parser has to be made here too.
    const char* error;
};

void PrintTo(const Refused& refused, std::ostream* out) {
    printArguments(refused.arguments, out);
}

class RefusedCommandLines : public testing::TestWithParam<Refused> {};

// Only the action and the message are checked: what the options hold after a refusal is left open
// here.
TEST_P(RefusedCommandLines, SayWhatIsWrong) {
    const CommandLine line = parse(GetParam().arguments);
    EXPECT_EQ(line.action, Action::Refuse);
    EXPECT_EQ(line.error, GetParam().error);
}

// Reading goes on after an action is found, so an unknown option behind --version still refuses
// the line. "-h" is no option, and after "--" neither is "--help"; both end as unexpected
// arguments. "--replay" at the end lacks a value, while "--replay=" has an empty one and gets
// another message.
INSTANTIATE_TEST_SUITE_P(
    Forms, RefusedCommandLines,
    testing::Values(
        Refused{{"--fly"}, "unknown option '--fly'"},
        Refused{{"--help=yes"}, "option '--help' takes no value"},
        Refused{{"--data"}, "option '--data' needs a value"},
        Refused{{"data.xq"}, "unexpected argument 'data.xq'"},
        Refused{{"-h"}, "unexpected argument '-h'"},
        Refused{{"--", "--help"}, "unexpected argument '--help'"},
        Refused{{"--version", "--fly"}, "unknown option '--fly'"},
        Refused{{"--fullscreen=yes"}, "option '--fullscreen' takes no value"},
        Refused{{"--window"}, "option '--window' needs a value"},
        Refused{{"--lang", "fr"}, "option '--lang' takes zh or en, not 'fr'"},
        Refused{{"--lang=english"}, "option '--lang' takes zh or en, not 'english'"},
        Refused{{"--verify-replay"}, "option '--verify-replay' needs at least one replay file"},
        Refused{{"--verify-replay", "--"},
                "option '--verify-replay' needs at least one replay file"},
        Refused{{"--verify-replay=a.replay"}, "option '--verify-replay' takes no value"},
        Refused{{"--verify-replay", "a.replay", "--fly"}, "unknown option '--fly'"},
        Refused{{"--records", "a.replay"}, "unexpected argument 'a.replay'"},
        Refused{{"--replay"}, "option '--replay' needs a value"},
        Refused{{"--replay="}, "option '--replay' takes FILE, not ''"},
        Refused{{"--replay", "a.replay", "b.replay"}, "unexpected argument 'b.replay'"}));

// --replay names the one file the run watches, as a value or after "=".
TEST(CommandLineReplays, ReplayNamesTheFileARunWatches) {
    const struct {
        std::vector<const char*> arguments;
        std::optional<std::string> file;
    } cases[] = {
        {{}, std::nullopt},
        {{"--replay", "a.replay"}, "a.replay"},
        {{"--replay=a.replay", "--lang", "en"}, "a.replay"},
        {{"--replay", "--odd.replay"}, "--odd.replay"},
        {{"--replay", "a.replay", "--replay", "b.replay"}, "b.replay"},
    };
    for (const auto& tested : cases) {
        const CommandLine line = parse(tested.arguments);
        // Watching a replay has no action of its own: it is Play with replayFile set.
        EXPECT_EQ(line.action, Action::Play);
        EXPECT_EQ(line.options.replayFile, tested.file);
    }
}

// --verify-replay takes the files wherever they stand, and after "--" even
// those that look like options.
TEST(CommandLineReplays, VerifyReplayTakesEveryFileInItsOrder) {
    // In the second row a.replay stands before the option that gives it meaning, so a plain
    // argument cannot be judged until the whole line has been read; with --records the same
    // argument is refused. A lone "-" counts as a file name.
    const struct {
        std::vector<const char*> arguments;
        std::vector<std::string> files;
    } cases[] = {
        {{"--verify-replay", "a.replay"}, {"a.replay"}},
        {{"a.replay", "--verify-replay", "b.replay", "-"}, {"a.replay", "b.replay", "-"}},
        {{"--verify-replay", "--", "--odd.replay", "x"}, {"--odd.replay", "x"}},
    };
    for (const auto& c : cases) {
        const CommandLine line = parse(c.arguments);
        EXPECT_EQ(line.action, Action::VerifyReplays) << line.error;
        EXPECT_EQ(line.replayFiles, c.files);
    }
}

class RefusedWindowSizes : public testing::TestWithParam<const char*> {};

// The value goes in as an argument of its own, so "-800x600" and the empty text reach the size
// check as values instead of being read as options or arguments.
TEST_P(RefusedWindowSizes, NameTheFormTheyLack) {
    const CommandLine line = parse({"--window", GetParam()});
    EXPECT_EQ(line.action, Action::Refuse);
    EXPECT_EQ(line.error,
              std::string("option '--window' takes WIDTHxHEIGHT, not '") + GetParam() + "'");
}

// The rows cover a missing or third number, a sign, a capital X, a blank, an exponent, a zero side
// and sides above 16384. 99999999999 does not fit in 32 bits and has to meet the same refusal
// rather than wrap to a smaller number.
INSTANTIATE_TEST_SUITE_P(Forms, RefusedWindowSizes,
                         testing::Values("", "800", "800x", "x600", "800x600x2", "0x600", "800x0",
                                         "-800x600", "+800x600", "800X600", "800 x600", "16385x600",
                                         "600x32767", "32768x600", "800x99999999999", "1e3x600"));

TEST(CommandLineLanguage, LangNamesTheLanguageAndTheLastOneCounts) {
    EXPECT_EQ(parse({"--lang", "en"}).options.language, Language::English);
    EXPECT_EQ(parse({"--lang=zh"}).options.language, Language::Chinese);
    EXPECT_EQ(parse({"--lang", "en", "--lang", "zh"}).options.language, Language::Chinese);
    // No --lang leaves the language unset, which differs from naming Chinese or English.
    EXPECT_EQ(parse({}).options.language, std::nullopt);
}

// --lang and the settings file's language = take the same codes, in either
// case, and refuse the same others.
TEST(CommandLineLanguage, LangReadsCodesAsTheSettingsFileDoes) {
    const struct {
        const char* code;
        std::optional<Language> language;
    } cases[] = {
        {"zh", Language::Chinese}, {"ZH", Language::Chinese}, {"Zh", Language::Chinese},
        {"en", Language::English}, {"EN", Language::English}, {"eN", Language::English},
        {"fr", std::nullopt},      {"en_US", std::nullopt},   {"chinese", std::nullopt},
    };
    // Each code goes through both readers. For "fr" the command line is refused with no language
    // set, and the settings file gives a diagnostic and a language value that names none; for "ZH"
    // both yield Chinese without complaint.
    for (const auto& c : cases) {
        const CommandLine line = parse({"--lang", c.code});
        EXPECT_EQ(line.options.language, c.language) << c.code;
        EXPECT_EQ(line.action == Action::Refuse, !c.language) << c.code;
        const SettingsReading reading =
            parseSettings(std::string("[view]\nlanguage = ") + c.code + "\n", "calvex.conf");
        EXPECT_EQ(languageOfCode(reading.settings.language), c.language) << c.code;
        EXPECT_EQ(reading.diagnostics.empty(), c.language.has_value()) << c.code;
    }
}

TEST(CommandLineTexts, TheVersionLineCarriesTheProjectVersion) {
    EXPECT_EQ(versionText(), std::string("calvex ") + CALVEX_VERSION + "\n");
}

// The options are searched together with the names of their values, so renaming FILE or PATH in
// the usage fails here as well. The last entry is a plain word, not an option.
TEST(CommandLineTexts, TheUsageNamesEveryOption) {
    for (const char* option :
         {"--data PATH", "--fullscreen", "--window WIDTHxHEIGHT", "--lang zh|en", "--records",
          "--print-settings", "--write-settings", "--replay FILE", "--verify-replay FILE...",
          "--help", "--version", "replays"}) {
        EXPECT_NE(usageText().find(option), std::string::npos) << option;
    }
}

// The data's folders as this system's package lays them out: beside
// Calvex.exe on Windows, ../share/calvex/ of an installed prefix on Linux.
TEST(CommandLineTexts, TheUsageNamesTheDataFoldersOfThisSystem) {
#if defined(_WIN32)
    // On Windows the text must also leave out the Linux folder; the other branch checks only that
    // its own folder is named.
    EXPECT_EQ(usageText().find("share/calvex"), std::string::npos) << usageText();
    EXPECT_NE(usageText().find("in the folder of Calvex.exe"), std::string::npos) << usageText();
#else
    EXPECT_NE(usageText().find("then in ../share/calvex/ beside that folder"), std::string::npos)
        << usageText();
#endif
}

}  // namespace
