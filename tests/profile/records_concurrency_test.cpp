// Two processes add results to one records file at the same time; with the
// lock, each reads what the other wrote before it writes, so no result is
// lost.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <process.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include "scratch_dir.h"
#include "shell/profile/records_file.h"

#ifndef _WIN32
extern char** environ;
#endif

namespace {

constexpr int kResultsEach = 100;

// Runs the adder with the arguments and answers its exit status.
int runAdder(const std::vector<std::string>& arguments) {
    std::vector<std::string> words = {CALVEX_RECORDS_ADDER};
    words.insert(words.end(), arguments.begin(), arguments.end());
#ifdef _WIN32
    // The C runtime joins the words with spaces: quoted, a path with spaces
    // stays one word.
    std::vector<std::string> quoted;
    quoted.reserve(words.size());
    for (const std::string& word : words) {
        quoted.push_back("\"" + word + "\"");
    }
    std::vector<const char*> argv;
    argv.reserve(quoted.size() + 1);
    for (const std::string& word : quoted) {
        argv.push_back(word.c_str());
    }
    argv.push_back(nullptr);
    return static_cast<int>(::_spawnv(_P_WAIT, CALVEX_RECORDS_ADDER, argv.data()));
#else
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RecordsConcurrency, TwoProcessesAddingAtOnceLoseNoResult) {
    const ScratchDir scratch;
    const std::filesystem::path file = scratch.path() / "records.tsv";
    const std::string path = file.string();
    const std::string count = std::to_string(kResultsEach);
    int firstStatus = -1;
    int secondStatus = -1;
    std::thread first([&] { firstStatus = runAdder({path, "1", "2", count}); });
    std::thread second([&] { secondStatus = runAdder({path, "2", "1", count}); });
    first.join();
    second.join();
    ASSERT_EQ(firstStatus, 0);
    ASSERT_EQ(secondStatus, 0);

    const RecordsText parsed = parseRecords(textOf(file));
    ASSERT_EQ(parsed.badLine, 0u) << parsed.problem;
    std::set<std::uint32_t> rows;
    for (const GameRecord& record : parsed.records) {
        rows.insert(record.rows);
    }
    std::set<std::uint32_t> expected;
    for (std::uint32_t i = 0; i < kResultsEach; ++i) {
        expected.insert(1000 + i);
        expected.insert(2000 + i);
    }
    EXPECT_EQ(parsed.records.size(), expected.size());
    EXPECT_EQ(rows, expected);
}

}  // namespace
