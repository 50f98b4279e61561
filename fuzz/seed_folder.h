// The seed files of a harness's corpus, written at build time by a seed generator.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct CorpusFile {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// Writes each seed as a file named after it into folder, creating the folder. False, with a
// message on standard error, when a file cannot be written.
bool writeCorpus(const std::filesystem::path& folder, const std::vector<CorpusFile>& seeds);

// The seed folder a generator's command line names (its one argument);
// none, with the usage on standard error, for any other command line.
std::optional<std::filesystem::path> seedFolderArgument(int argc, char** argv);
