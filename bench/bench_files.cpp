/*
 * Makes the benchmarks' input files in one scratch folder, which is created on first use and
 * shared by every function here.
 */
#include "bench_files.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>
#include <vector>

#include "scratch_dir.h"

namespace {

const ScratchDir& benchFolder() {
    static const ScratchDir folder;
    return folder;
}

void writeRandomFile(const std::string& path, std::size_t length) {
    // Seeding with the length gives the same bytes on every run, so timings of different runs
    // compare like with like.
    std::mt19937_64 generator(length);
    std::vector<std::uint64_t> block(kMebibyte / sizeof(std::uint64_t));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (std::size_t written = 0; written < length; written += kMebibyte) {
        for (std::uint64_t& word : block) {
            word = generator();
        }
        // The last block is generated whole but cut when written: a length of 100 writes 100
        // bytes.
        const std::size_t piece = std::min(kMebibyte, length - written);
        out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(piece));
    }
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace

std::string benchPath(const std::string& name) {
    return (benchFolder().path() / name).string();
}

const std::string& randomFile(const std::string& name, std::size_t length) {
    static std::map<std::string, std::string> made;
    // Files are keyed by name alone, so the length counts only at a name's first request.
    const auto [found, inserted] = made.try_emplace(name, benchPath(name));
    if (inserted) {
        writeRandomFile(found->second, length);
    }
    return found->second;
}

InBenchFolder::InBenchFolder() : previous_(std::filesystem::current_path()) {
    // The working directory belongs to the whole process, so relative paths everywhere resolve
    // here until the destructor restores the previous one.
    std::filesystem::current_path(benchFolder().path());
}

InBenchFolder::~InBenchFolder() {
    std::filesystem::current_path(previous_);
}
