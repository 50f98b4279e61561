/*
 * Turns a generator's command line into a folder path and writes seeds there, stopping at the
 * first one that fails and leaving earlier files in place.
 */
#include "seed_folder.h"

#include <cstdio>
#include <fstream>

bool writeCorpus(const std::filesystem::path& folder, const std::vector<CorpusFile>& seeds) {
    std::filesystem::create_directories(folder);
    for (const CorpusFile& seed : seeds) {
        std::ofstream out(folder / seed.name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(seed.bytes.data()),
                  static_cast<std::streamsize>(seed.bytes.size()));
        // Catches a failed open as well, since writing to a failed stream leaves its error state
        // set.
        if (!out) {
            std::fprintf(stderr, "cannot write seed %s\n", (folder / seed.name).c_str());
            return false;
        }
    }
    return true;
}

std::optional<std::filesystem::path> seedFolderArgument(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SEED_FOLDER\n", argc > 0 ? argv[0] : "seeds");
        return std::nullopt;
    }
    return std::filesystem::path(argv[1]);
}
