// Archives read on many threads at once: a genuine and a tampered archive
// side by side, an archive rewritten in place while it is read, and one
// repacked over and over beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "in_scratch_dir.h"
#include "tessork.h"
#include "xq_archives.h"

namespace {

class ArchiveConcurrency : public InScratchDir {};

// Runs body(t) on threadCount threads and waits for all of them.
template <typename Body>
void onThreads(int threadCount, Body body) {
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(threadCount));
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

// Packs the two versions over the archive in turn until stopped, each pack
// a new file renamed over the old one. The packer reads the entries from
// files of their names, which this thread alone writes.
void repackInTurn(const char* path, const Version (&versions)[2], const std::atomic<bool>& stop) {
    for (int round = 0; !stop; ++round) {
        const Version& version = versions[round % 2];
        writeFile("head", version.head);
        writeFile("body", version.body);
        ASSERT_EQ(PackFilesXQ(path, "head|body", 2), TESSORK_PACK_DONE);
    }
}

// What the readers of one archive found, and among that what is not
// entries of one version.
struct Tally {
    std::atomic<int> found{0};
    std::atomic<int> unverified{0};
};

// What one pass of a reader found.
enum class Found { Nothing, FirstVersion, SecondVersion, NoOneVersion };

Found versionOf(bool first, bool second) {
    return first ? Found::FirstVersion : second ? Found::SecondVersion : Found::NoOneVersion;
}

// One pass of a reader: reads both entries through a fresh handle, or the
// body alone through ReadXQ.
Found readOnce(const char* path, bool byHandle, const Version (&versions)[2]) {
    if (byHandle) {
        const ArchiveHandle archive = openArchive(path);
        if (archive == nullptr) {
            return Found::Nothing;
        }
        const Bytes head = readEntry(archive.get(), "head").bytes;
        const Bytes body = readEntry(archive.get(), "body").bytes;
        const auto isVersion = [&](const Version& version) {
            return head == version.head && body == version.body;
        };
        return versionOf(isVersion(versions[0]), isVersion(versions[1]));
    }
    const ReadResult body = readEntry(path, "body");
    if (body.result != TESSORK_XQ_FOUND) {
        return Found::Nothing;
    }
    return versionOf(body.bytes == versions[0].body, body.bytes == versions[1].body);
}

// Two versions of one layout: entries of the same names and sizes.
const Version kVersions[2] = {{patternedBytes(1000, 2), patternedBytes(150000, 3)},
                              {patternedBytes(1000, 4), patternedBytes(150000, 5)}};

// The archive of each version.
std::vector<Bytes> archivesOfVersions() {
    std::vector<Bytes> archives;
    for (const Version& version : kVersions) {
        packArchive({{"head", version.head}, {"body", version.body}}, "version.xq");
        archives.push_back(*readFile("version.xq"));
    }
    EXPECT_EQ(archives[0].size(), archives[1].size());
    return archives;
}

// Counts the readers that have met each version often enough, and wakes
// the test once all have.
class BothVersionsMet {
  public:
    explicit BothVersionsMet(std::size_t readerCount) : readerCount_(readerCount) {}

    void oneReaderMore() {
        const std::lock_guard<std::mutex> lock(mutex_);
        ++readers_;
        if (readers_ == readerCount_) {
            allMet_.notify_all();
        }
    }

    // Waits until every reader has met both versions often enough, or the
    // deadline has passed; answers whether they all have.
    bool waitUntilAll(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock<std::mutex> lock(mutex_);
        return allMet_.wait_until(lock, deadline, [&] { return readers_ == readerCount_; });
    }

  private:
    const std::size_t readerCount_;
    std::size_t readers_ = 0;
    std::mutex mutex_;
    std::condition_variable allMet_;
};

// How often each reader meets each version before the readers stop: each
// meeting is a pass that ran beside the writers, which may have torn it.
constexpr int kMeetingsOfEachVersion = 20;

// Long enough for every reader to meet both versions under ThreadSanitizer
// on a loaded machine; the readers normally have within a second.
constexpr auto kReadingDeadline = std::chrono::seconds(60);

// Runs readers of each archive, two by handle and two through ReadXQ,
// beside the writers until every reader has found entries of each version
// kMeetingsOfEachVersion times, then stops them all.
void readWhileWriting(std::vector<std::thread>& writers, const std::vector<const char*>& paths,
                      std::vector<Tally>& tallies, std::atomic<bool>& stop) {
    constexpr int kReadersPerArchive = 4;
    BothVersionsMet bothMet(paths.size() * kReadersPerArchive);
    std::vector<std::thread> readers;
    for (std::size_t archive = 0; archive < paths.size(); ++archive) {
        for (int t = 0; t < kReadersPerArchive; ++t) {
            readers.emplace_back([&, archive, t] {
                int meetings[2] = {0, 0};
                bool enough = false;
                while (!stop) {
                    const Found found = readOnce(paths[archive], t % 2 == 0, kVersions);
                    tallies[archive].found += found == Found::Nothing ? 0 : 1;
                    tallies[archive].unverified += found == Found::NoOneVersion ? 1 : 0;
                    meetings[0] += found == Found::FirstVersion ? 1 : 0;
                    meetings[1] += found == Found::SecondVersion ? 1 : 0;
                    if (!enough && std::min(meetings[0], meetings[1]) >= kMeetingsOfEachVersion) {
                        enough = true;
                        bothMet.oneReaderMore();
                    }
                }
            });
        }
    }
    EXPECT_TRUE(bothMet.waitUntilAll(std::chrono::steady_clock::now() + kReadingDeadline))
        << "a reader did not meet both versions of the archive often enough";
    stop = true;
    for (std::thread& thread : readers) {
        thread.join();
    }
    for (std::thread& thread : writers) {
        thread.join();
    }
}

TEST_F(ArchiveConcurrency, AnArchiveRewrittenInPlaceGivesOnlyEntriesOfOneVersion) {
    const std::vector<Bytes> archives = archivesOfVersions();
    writeFile("rewritten.xq", archives[0]);
    std::atomic<bool> stop{false};
    std::vector<std::thread> writers;
    writers.emplace_back(rewriteInPlace, "rewritten.xq", std::cref(archives[0]),
                         std::cref(archives[1]), std::cref(stop));
    std::vector<Tally> tallies(1);
    readWhileWriting(writers, {"rewritten.xq"}, tallies, stop);
    EXPECT_EQ(tallies[0].unverified, 0) << "of " << tallies[0].found << " entries found";
}

TEST_F(ArchiveConcurrency, ArchivesRepackedAndRewrittenInPlaceGiveOnlyEntriesOfOneVersion) {
    const std::vector<Bytes> archives = archivesOfVersions();
    writeFile("rewritten.xq", archives[0]);
    writeFile("repacked.xq", archives[0]);
    std::atomic<bool> stop{false};
    std::vector<std::thread> writers;
    writers.emplace_back(rewriteInPlace, "rewritten.xq", std::cref(archives[0]),
                         std::cref(archives[1]), std::cref(stop));
    writers.emplace_back(repackInTurn, "repacked.xq", std::cref(kVersions), std::cref(stop));
    const std::vector<const char*> paths{"rewritten.xq", "repacked.xq"};
    std::vector<Tally> tallies(paths.size());
    readWhileWriting(writers, paths, tallies, stop);
    for (std::size_t archive = 0; archive < paths.size(); ++archive) {
        SCOPED_TRACE(paths[archive]);
        EXPECT_EQ(tallies[archive].unverified, 0)
            << "of " << tallies[archive].found << " entries found";
    }
}

}  // namespace
