/*
 * Makes and removes a uniquely named temporary folder, and reads, writes and lists files as whole
 * values that tests can compare. The folder lives as long as its ScratchDir object; the file
 * helpers share no state with it and take any path.
 */
#include "scratch_dir.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <utility>

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// A folder name no other scratch folder has, made by whichever process wins
// the race to create it.
ScratchDir::ScratchDir() {
    std::random_device entropy;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = temporary / ("tessork-" + std::to_string(entropy()));
        // False means a folder of that name is already there, so the loop draws another number;
        // other errors throw at once.
        if (std::filesystem::create_directory(candidate)) {
            path_ = std::move(candidate);
            return;
        }
    }
    throw std::runtime_error("cannot create a scratch folder");
}

ScratchDir::~ScratchDir() {
    // With an error code, a failed removal cannot throw out of the destructor, which would end the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::optional<Bytes> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no specified order; callers compare with fixed lists.
    std::sort(names.begin(), names.end());
    return names;
}
