// The game's command line: what each form asks for, and what it refuses.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "shell/command_line.h"

namespace {

using Action = CommandLine::Action;

// The arguments as one line, for test listings.
void printArguments(const std::vector<const char*>& arguments, std::ostream* out) {
    const char* separator = "";
    *out << '"';
    for (const char* argument : arguments) {
        *out << separator << argument;
        separator = " ";
    }
    *out << '"';
}

CommandLine parse(std::vector<const char*> arguments) {
    return parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

struct Accepted {
    std::vector<const char*> arguments;
    Action action;
    std::optional<std::string> dataPath;
};

void PrintTo(const Accepted& accepted, std::ostream* out) {
    printArguments(accepted.arguments, out);
}

class AcceptedCommandLines : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedCommandLines, AskForTheirAction) {
    const CommandLine line = parse(GetParam().arguments);
    EXPECT_EQ(line.action, GetParam().action);
    EXPECT_EQ(line.options.dataPath, GetParam().dataPath);
    EXPECT_EQ(line.error, "");
}

INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedCommandLines,
    testing::Values(Accepted{{}, Action::Play, std::nullopt},
                    Accepted{{"--help"}, Action::ShowHelp, std::nullopt},
                    Accepted{{"--version"}, Action::ShowVersion, std::nullopt},
                    Accepted{{"--data", "my.xq"}, Action::Play, "my.xq"},
                    Accepted{{"--data=my.xq"}, Action::Play, "my.xq"},
                    Accepted{{"--data", "--help"}, Action::Play, "--help"},
                    Accepted{{"--data", "a.xq", "--data", "b.xq"}, Action::Play, "b.xq"},
                    Accepted{{"--"}, Action::Play, std::nullopt}));

struct Refused {
    std::vector<const char*> arguments;
    const char* error;
};

void PrintTo(const Refused& refused, std::ostream* out) {
    printArguments(refused.arguments, out);
}

class RefusedCommandLines : public testing::TestWithParam<Refused> {};

TEST_P(RefusedCommandLines, SayWhatIsWrong) {
    const CommandLine line = parse(GetParam().arguments);
    EXPECT_EQ(line.action, Action::Refuse);
    EXPECT_EQ(line.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Forms, RefusedCommandLines,
                         testing::Values(Refused{{"--fly"}, "unknown option '--fly'"},
                                         Refused{{"--help=yes"}, "option '--help' takes no value"},
                                         Refused{{"--data"}, "option '--data' needs a value"},
                                         Refused{{"data.xq"}, "unexpected argument 'data.xq'"},
                                         Refused{{"-h"}, "unexpected argument '-h'"},
                                         Refused{{"--", "--help"}, "unexpected argument '--help'"},
                                         Refused{{"--version", "--fly"},
                                                 "unknown option '--fly'"}));

TEST(CommandLineTexts, TheVersionLineCarriesTheProjectVersion) {
    EXPECT_EQ(versionText(), std::string("calvex ") + CALVEX_VERSION + "\n");
}

TEST(CommandLineTexts, TheUsageNamesEveryOption) {
    for (const char* option : {"--data PATH", "--help", "--version"}) {
        EXPECT_NE(usageText().find(option), std::string::npos) << option;
    }
}

}  // namespace
