// One handle of an archive read back from its file (the limit of what is kept
// in memory lowered to nothing), read on many threads at once: every entry
// comes out whole, and while the file is rewritten in place meanwhile, every
// read either hands out the entry as verified or says the archive changed.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "assetlib/archive/archive_handle.h"
#include "in_place_rewriter.h"
#include "in_scratch_dir.h"
#include "xq_archives.h"

namespace {

constexpr int kThreads = 8;
constexpr int kReadsPerThread = 40;

// Entries long enough that reads of several threads overlap in the file.
const std::vector<Entry> kEntries{
    {"first", patternedBytes(300001, 1)},
    {"second", patternedBytes(300000, 2)},
    {"third", patternedBytes(299999, 3)},
};

// What the readers got.
struct Tally {
    std::atomic<int> found{0};
    std::atomic<int> changed{0};
    std::atomic<int> wrong{0};
};

// Reads the entries in turn on every thread, each thread starting at an entry
// of its own, and counts the answers.
void readOnThreads(const XQArchive* archive, Tally& tally) {
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([archive, t, &tally] {
            for (int i = 0; i < kReadsPerThread; ++i) {
                const Entry& entry = kEntries[static_cast<std::size_t>(t + i) % kEntries.size()];
                const ReadResult read = readEntry(archive, entry.name);
                if (read.result == TESSORK_XQ_FOUND && read.bytes == entry.bytes) {
                    ++tally.found;
                } else if (read.result == TESSORK_XQ_CHANGED) {
                    ++tally.changed;
                } else {
                    ++tally.wrong;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

class ArchiveHandleThreads : public InScratchDir {
  protected:
    ArchiveHandleThreads() {
        packArchive(kEntries, "a.xq");
        archive_.reset(openArchiveHandle("a.xq", 0));
    }

    ArchiveHandle archive_;
};

TEST_F(ArchiveHandleThreads, ManyThreadsReadEveryEntryWhole) {
    ASSERT_NE(archive_, nullptr);
    Tally tally;
    readOnThreads(archive_.get(), tally);
    EXPECT_EQ(tally.found, kThreads * kReadsPerThread);
}

TEST_F(ArchiveHandleThreads, WhileTheFileIsRewrittenReadsGiveTheEntryOrSayItChanged) {
    ASSERT_NE(archive_, nullptr);
    Tally tally;
    {
        const InPlaceRewriter rewriter("a.xq");
        readOnThreads(archive_.get(), tally);
    }
    EXPECT_EQ(tally.wrong, 0);
    EXPECT_GT(tally.changed, 0);
    EXPECT_GT(tally.found, 0);
}

}  // namespace
