// ReadXQ of one small and of one large entry from a 60 MiB archive, and
// OpenXQ with ReadXQEntry of every entry, each beside one MD5 pass over the
// same file (target: at most 1.15 times as long; the handle, which keeps an
// archive of this size in memory, 1.30), OpenXQ with every entry of the
// game's data.xq, and the throughput of packing (PackMOXI) and sealing
// (PackXQ) 60 MiB.
#include <benchmark/benchmark.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "assetlib/archive/archive_directory.h"
#include "assetlib/files/read_only_file.h"
#include "bench_files.h"
#include "tessork.h"

namespace {

// Below the length up to which OpenXQ keeps an archive in memory.
constexpr std::size_t kArchiveLength = 60 * kMebibyte;
constexpr const char* kLargeEntry = "large.bin";
constexpr const char* kSmallEntry = "small.txt";

// A 60 MiB input, as an entry and as a file to seal.
const std::string& largeInput() {
    return randomFile(kLargeEntry, kArchiveLength);
}

// An archive of the 60 MiB entry followed by one of 100 bytes, the worst
// place for the small one: the reader must pass the large one to reach it.
const std::string& archiveFile() {
    static const std::string archive = [] {
        const std::string bundle = benchPath("bench.moxi");
        std::string path = benchPath("bench.xq");
        largeInput();
        randomFile(kSmallEntry, 100);
        const int packed = [&] {
            const InBenchFolder inFolder;
            return PackMOXI(bundle.c_str(), "large.bin|small.txt", 2);
        }();
        if (packed != TESSORK_PACK_DONE ||
            PackXQ(path.c_str(), bundle.c_str()) != TESSORK_PACK_DONE) {
            throw std::runtime_error("cannot build the benchmark archive");
        }
        return path;
    }();
    return archive;
}

void readEntryRepeatedly(benchmark::State& state, const char* entryName) {
    const std::string& archive = archiveFile();
    for (auto _ : state) {
        Blob blob{nullptr, 0};
        if (ReadXQ(archive.c_str(), entryName, &blob) != TESSORK_XQ_FOUND) {
            state.SkipWithError("ReadXQ failed");
            return;
        }
        FreeXQ(&blob);
    }
}

void BM_ReadXQSmallEntry(benchmark::State& state) {
    readEntryRepeatedly(state, kSmallEntry);
}

void BM_ReadXQLargeEntry(benchmark::State& state) {
    readEntryRepeatedly(state, kLargeEntry);
}

void BM_OpenXQEveryEntry(benchmark::State& state) {
    const std::string& archive = archiveFile();
    for (auto _ : state) {
        XQArchive* opened = OpenXQ(archive.c_str());
        for (const char* name : {kLargeEntry, kSmallEntry}) {
            Blob blob{nullptr, 0};
            if (ReadXQEntry(opened, name, &blob) != TESSORK_XQ_FOUND) {
                state.SkipWithError("OpenXQ or ReadXQEntry failed");
                CloseXQ(opened);
                return;
            }
            FreeXQ(&blob);
        }
        CloseXQ(opened);
    }
}

// The names of the entries of the archive at path, in directory order; none
// when its directory cannot be read.
std::vector<std::string> entryNamesOf(const char* path) {
    ReadOnlyFile file(path);
    const std::optional<std::uint64_t> length =
        file.isOpen() ? file.regularFileSize() : std::nullopt;
    const std::optional<ArchiveDirectory> directory =
        length ? readDirectory(file, *length) : std::nullopt;
    std::vector<std::string> names;
    for (std::size_t k = 0; directory && k < directory->entryCount; ++k) {
        names.emplace_back(directory->entries[k].name());
    }
    return names;
}

// The game's start-up: its archive opened and every entry read once.
void BM_OpenXQDataXq(benchmark::State& state) {
    const std::vector<std::string> names = entryNamesOf(TESSORK_BENCH_DATA_ARCHIVE);
    for (auto _ : state) {
        XQArchive* opened = OpenXQ(TESSORK_BENCH_DATA_ARCHIVE);
        for (const std::string& name : names) {
            Blob blob{nullptr, 0};
            if (ReadXQEntry(opened, name.c_str(), &blob) != TESSORK_XQ_FOUND) {
                state.SkipWithError("OpenXQ or ReadXQEntry of data.xq failed");
                CloseXQ(opened);
                return;
            }
            FreeXQ(&blob);
        }
        CloseXQ(opened);
    }
    state.counters["entries"] = static_cast<double>(names.size());
}

void BM_MDFileOfTheArchive(benchmark::State& state) {
    const std::string& archive = archiveFile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(MDFile(archive.c_str()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kArchiveLength));
}

void BM_PackMOXI(benchmark::State& state) {
    largeInput();
    const std::string bundle = benchPath("packed.moxi");
    const InBenchFolder inFolder;
    for (auto _ : state) {
        if (PackMOXI(bundle.c_str(), kLargeEntry, 1) != TESSORK_PACK_DONE) {
            state.SkipWithError("PackMOXI failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kArchiveLength));
}

void BM_PackXQ(benchmark::State& state) {
    const std::string& input = largeInput();
    const std::string archive = benchPath("sealed.xq");
    for (auto _ : state) {
        if (PackXQ(archive.c_str(), input.c_str()) != TESSORK_PACK_DONE) {
            state.SkipWithError("PackXQ failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kArchiveLength));
}

}  // namespace

BENCHMARK(BM_ReadXQSmallEntry)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_ReadXQLargeEntry)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_OpenXQEveryEntry)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_OpenXQDataXq)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_MDFileOfTheArchive)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_PackMOXI)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_PackXQ)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
