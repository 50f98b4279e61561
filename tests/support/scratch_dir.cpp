/*
 * Makes a uniquely named folder under the system's temporary one for as long as a ScratchDir
 * lives, with plain functions to make, write, alter, read and list bytes and files. The writing
 * helpers throw when they see a failure, while readFile answers nothing.
 */
#include "scratch_dir.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <utility>

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

Bytes patternedBytes(std::size_t length, std::uint8_t seed) {
    Bytes bytes(length);
    std::uint32_t state = seed;
    for (std::uint8_t& byte : bytes) {
        // The state wraps at 32 bits and the top byte is taken, since the low bits of such a
        // generator repeat after few steps. Seed 0 gives 60 first.
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

// A folder name no other scratch folder has, made by whichever process wins
// the race to create it.
ScratchDir::ScratchDir() {
    std::random_device entropy;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = temporary / ("tessork-" + std::to_string(entropy()));
        // False means that the name is taken, and another is drawn; other failures throw.
        if (std::filesystem::create_directory(candidate)) {
            path_ = std::move(candidate);
            return;
        }
    }
    throw std::runtime_error("cannot create a scratch folder");
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // Given an error code, remove_all reports a failure there instead of throwing out of the
    // destructor.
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

void flipByteInPlace(const std::filesystem::path& path, std::uint64_t offset) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekg(static_cast<std::streamoff>(offset));
    const int byte = file.get();
    // Reading moved the position past the byte, and a file stream needs a seek between a read and
    // a write.
    file.seekp(static_cast<std::streamoff>(offset));
    file.put(static_cast<char>(~byte));
    // At or past the end, get answers EOF and the stream fails, so put adds nothing to the file.
    if (byte == EOF || !file.flush()) {
        throw std::runtime_error("cannot rewrite " + path.string());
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
    std::sort(names.begin(), names.end());
    return names;
}
