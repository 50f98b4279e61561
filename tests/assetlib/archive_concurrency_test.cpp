// Archives read on many threads at once: a genuine and a tampered archive
// side by side, and an archive rewritten in place while it is read.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "in_scratch_dir.h"
#include "tessork.h"
#include "xq_archives.h"

namespace {

class ArchiveConcurrency : public InScratchDir {};

Bytes patternedBytes(std::size_t length, std::uint8_t seed) {
    Bytes bytes(length);
    std::uint32_t state = seed;
    for (std::uint8_t& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

// Runs body(t) on threadCount threads and waits for all of them.
template <typename Body>
void onThreads(int threadCount, Body body) {
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back(body, t);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

TEST_F(ArchiveConcurrency, GenuineAndTamperedArchivesKeepTheirAnswersOnManyThreads) {
    const Bytes entry = patternedBytes(100, 1);
    packArchive({{"entry", entry}}, "genuine.xq");
    Bytes tampered = *readFile("genuine.xq");
    tampered[tampered.size() / 2] ^= 0x10;
    writeFile("tampered.xq", tampered);
    const ArchiveHandle genuine = openArchive("genuine.xq");
    ASSERT_NE(genuine, nullptr);

    constexpr int kThreads = 8;
    constexpr int kReads = 5000;
    std::atomic<int> wrongAnswers{0};
    onThreads(kThreads, [&](int t) {
        for (int i = 0; i < kReads; ++i) {
            const bool right =
                t % 2 == 0 ? readEntry("genuine.xq", "entry").bytes == entry &&
                                 readEntry(genuine.get(), "entry").bytes == entry
                           : readEntry("tampered.xq", "entry").result == TESSORK_XQ_INVALID &&
                                 OpenXQ("tampered.xq") == nullptr;
            wrongAnswers += right ? 0 : 1;
        }
    });
    EXPECT_EQ(wrongAnswers, 0);
}

// Writes the two versions over the file in turn, in place, until stopped,
// pausing between them so that readers also meet a whole version.
void rewriteInPlace(const char* path, const Bytes& first, const Bytes& second,
                    const std::atomic<bool>& stop) {
    std::FILE* file = std::fopen(path, "r+b");
    ASSERT_NE(file, nullptr);
    for (int round = 0; !stop; ++round) {
        const Bytes& version = round % 2 == 0 ? first : second;
        std::rewind(file);
        std::fwrite(version.data(), 1, version.size(), file);
        std::fflush(file);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::fclose(file);
}

struct Version {
    Bytes head;
    Bytes body;
};

// One pass of a reader: reads both entries through a fresh handle, or the
// body alone through ReadXQ. Counts what it found, and among that what is
// not entries of one version.
void readOnce(bool byHandle, const Version (&versions)[2], std::atomic<int>& found,
              std::atomic<int>& unverified) {
    if (byHandle) {
        const ArchiveHandle archive = openArchive("rewritten.xq");
        if (archive == nullptr) {
            return;
        }
        const Bytes head = readEntry(archive.get(), "head").bytes;
        const Bytes body = readEntry(archive.get(), "body").bytes;
        ++found;
        const bool ofOneVersion = std::any_of(
            std::begin(versions), std::end(versions),
            [&](const Version& version) { return head == version.head && body == version.body; });
        unverified += ofOneVersion ? 0 : 1;
        return;
    }
    const ReadResult body = readEntry("rewritten.xq", "body");
    if (body.result == TESSORK_XQ_FOUND) {
        ++found;
        unverified += body.bytes == versions[0].body || body.bytes == versions[1].body ? 0 : 1;
    }
}

TEST_F(ArchiveConcurrency, AnArchiveRewrittenInPlaceGivesOnlyEntriesOfOneVersion) {
    // Two archives of one layout: entries of the same names and sizes.
    const Version versions[2] = {{patternedBytes(1000, 2), patternedBytes(150000, 3)},
                                 {patternedBytes(1000, 4), patternedBytes(150000, 5)}};
    Bytes archives[2];
    for (int v = 0; v < 2; ++v) {
        packArchive({{"head", versions[v].head}, {"body", versions[v].body}}, "version.xq");
        archives[v] = *readFile("version.xq");
    }
    ASSERT_EQ(archives[0].size(), archives[1].size());
    writeFile("rewritten.xq", archives[0]);

    std::atomic<bool> stop{false};
    std::atomic<int> found{0};
    std::atomic<int> unverified{0};
    std::vector<std::thread> threads;
    threads.emplace_back(rewriteInPlace, "rewritten.xq", std::cref(archives[0]),
                         std::cref(archives[1]), std::cref(stop));
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            while (!stop) {
                readOnce(t % 2 == 0, versions, found, unverified);
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    stop = true;
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_GT(found, 0);
    EXPECT_EQ(unverified, 0) << "of " << found << " entries found";
}

}  // namespace
