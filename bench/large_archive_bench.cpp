// OpenXQ of archives too large to be kept in memory: a 1 GiB archive of four
// entries opened and every entry read once, beside one MD5 pass over the same
// file (target: at most 2.3 times as long); the memory that this holds at its
// peak beyond the entry handed out (target: at most 64 MiB); and a file of
// holes whose directory claims 4 GiB, refused by its seal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "bench_files.h"
#include "resident_memory.h"
#include "tessork.h"

namespace {

// Four entries of a little more than 256 MiB each, all of different lengths.
constexpr std::array<const char*, 4> kEntryNames{"part0.bin", "part1.bin", "part2.bin",
                                                 "part3.bin"};
constexpr std::size_t kEntryLength = 256 * kMebibyte;

const std::string& largeArchive() {
    static const std::string archive = [] {
        std::string nameList;
        for (std::size_t k = 0; k < kEntryNames.size(); ++k) {
            randomFile(kEntryNames[k], kEntryLength + k);
            nameList += (k == 0 ? "" : "|") + std::string(kEntryNames[k]);
        }
        std::string path = benchPath("large.xq");
        const InBenchFolder inFolder;
        if (PackFilesXQ(path.c_str(), nameList.c_str(), kEntryNames.size()) != TESSORK_PACK_DONE) {
            throw std::runtime_error("cannot build the large benchmark archive");
        }
        return path;
    }();
    return archive;
}

double mebibytes(std::uint64_t bytes) {
    return static_cast<double>(bytes) / static_cast<double>(kMebibyte);
}

// Reads every entry of the open archive once, each released before the next;
// the length of the longest, or nothing when one cannot be read.
std::optional<std::uint32_t> readEveryEntry(const XQArchive* archive) {
    std::uint32_t longest = 0;
    for (const char* name : kEntryNames) {
        Blob blob{nullptr, 0};
        if (ReadXQEntry(archive, name, &blob) != TESSORK_XQ_FOUND) {
            return std::nullopt;
        }
        longest = std::max(longest, blob.size);
        FreeXQ(&blob);
    }
    return longest;
}

void BM_OpenXQLargeEveryEntry(benchmark::State& state) {
    const std::string& archive = largeArchive();
    for (auto _ : state) {
        XQArchive* opened = OpenXQ(archive.c_str());
        const bool read = opened != nullptr && readEveryEntry(opened);
        CloseXQ(opened);
        if (!read) {
            state.SkipWithError("OpenXQ or ReadXQEntry failed");
            return;
        }
    }
}

void BM_MDFileOfTheLargeArchive(benchmark::State& state) {
    const std::string& archive = largeArchive();
    for (auto _ : state) {
        benchmark::DoNotOptimize(MDFile(archive.c_str()));
    }
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(archive)));
}

// Counters, in MiB: what the open holds at its peak, and what opening and
// reading every entry holds at its peak beyond the longest entry.
void BM_OpenXQLargeMemory(benchmark::State& state) {
    const std::string& archive = largeArchive();
    for (auto _ : state) {
        if (!resetPeakResident()) {
            state.SkipWithError("the peak resident memory cannot be reset");
            return;
        }
        const std::uint64_t before = residentBytes();
        XQArchive* opened = OpenXQ(archive.c_str());
        const std::uint64_t openPeak = peakResidentBytes() - before;
        const std::optional<std::uint32_t> longest =
            opened != nullptr ? readEveryEntry(opened) : std::nullopt;
        CloseXQ(opened);
        if (!longest) {
            state.SkipWithError("OpenXQ or ReadXQEntry failed");
            return;
        }
        state.counters["open_peak_MiB"] = mebibytes(openPeak);
        state.counters["beyond_entry_MiB"] =
            mebibytes(peakResidentBytes() - before) - mebibytes(*longest);
    }
}

// An archive of one entry whose directory claims the longest archive that
// 32-bit offsets allow, a file that is all holes after its directory and
// whose seal is of nothing it holds.
const std::string& sparseClaim() {
    static const std::string claim = [] {
        std::string path = benchPath("claim.xq");
        const std::uint64_t length = UINT32_MAX;
        const std::string head = "XQ" + std::string(32, '0') + '\x01' + "x|";
        const auto size = static_cast<std::uint32_t>(length - head.size() - 4);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << head;
        for (int shift = 0; shift < 32; shift += 8) {
            out.put(static_cast<char>(size >> shift));
        }
        out.close();
        std::filesystem::resize_file(path, length);
        return path;
    }();
    return claim;
}

// Counter: what refusing the claim holds at its peak, in MiB.
void BM_OpenXQSparseClaim(benchmark::State& state) {
    const std::string& claim = sparseClaim();
    for (auto _ : state) {
        if (!resetPeakResident()) {
            state.SkipWithError("the peak resident memory cannot be reset");
            return;
        }
        const std::uint64_t before = residentBytes();
        XQArchive* opened = OpenXQ(claim.c_str());
        state.counters["peak_MiB"] = mebibytes(peakResidentBytes() - before);
        if (opened != nullptr) {
            CloseXQ(opened);
            state.SkipWithError("OpenXQ took a file whose seal does not match");
            return;
        }
    }
}

}  // namespace

BENCHMARK(BM_OpenXQLargeEveryEntry)->Unit(benchmark::kMillisecond)->MinTime(5.0)->UseRealTime();
BENCHMARK(BM_MDFileOfTheLargeArchive)->Unit(benchmark::kMillisecond)->MinTime(5.0)->UseRealTime();
BENCHMARK(BM_OpenXQLargeMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_OpenXQSparseClaim)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
