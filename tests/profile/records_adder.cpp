// Adds COUNT results to the records file FILE, for the test of processes
// that add at once: profile_records_adder FILE TAG OTHER_TAG COUNT. The
// results are Classic ones with rows TAG * 1000 + i, and every one of them
// is kept, so that a result lost between two processes shows. The adder
// starts once the adder OTHER_TAG is ready too (FILE.ready-TAG files), so
// that both add at the same time.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "shell/profile/records_store.h"

namespace {

bool keepEveryResult(std::vector<GameRecord>& records, const GameRecord& result) {
    records.push_back(result);
    return true;
}

std::filesystem::path readyFile(const std::filesystem::path& file, const std::string& tag) {
    std::filesystem::path ready = file;
    ready += ".ready-" + tag;
    return ready;
}

// Waits at most a minute for the other adder.
bool waitFor(const std::filesystem::path& ready) {
    for (int i = 0; i < 60000 && !std::filesystem::exists(ready); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::filesystem::exists(ready);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s FILE TAG OTHER_TAG COUNT\n", argv[0]);
        return 2;
    }
    const std::filesystem::path file = argv[1];
    const int tag = std::atoi(argv[2]);
    const int count = std::atoi(argv[4]);
    std::ofstream(readyFile(file, argv[2])) << "ready\n";
    if (!waitFor(readyFile(file, argv[3]))) {
        std::fprintf(stderr, "the other adder never became ready\n");
        return 1;
    }
    for (int i = 0; i < count; ++i) {
        GameRecord result;
        result.rows = static_cast<std::uint32_t>(tag * 1000 + i);
        result.endedAt = 1798783500 + i;
        const RecordSaving saving = addRecord(result, file, keepEveryResult);
        if (!saving.error.empty()) {
            std::fprintf(stderr, "%s\n", saving.error.c_str());
            return 1;
        }
    }
    return 0;
}
