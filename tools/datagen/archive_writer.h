// Packs the game's entries into a sealed XQ archive with Tessork's own
// packers, exactly as anyone who builds archives does: loose files, then
// PackMOXI into a bundle, then PackXQ from the bundle into the archive.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "game_data.h"

// A file could not be written, or a packer refused its work.
class DataWriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ArchiveWriter {
  public:
    // Makes stagingDir (and its parents) if need be and checks that the
    // archive's directory exists, so that a build that cannot write fails
    // before anything is drawn. Throws DataWriteError.
    ArchiveWriter(const std::filesystem::path& stagingDir,
                  const std::filesystem::path& archivePath);

    // Writes every entry as a file of its own name into the staging
    // directory, bundles them in order and seals the bundle into the
    // archive. PackMOXI takes each file name as the entry's name, so it runs
    // with the staging directory as the working directory, which is restored
    // afterwards. Throws DataWriteError naming the file or the packer that
    // failed; the archive is then left as it was.
    void write(const std::vector<DataEntry>& entries) const;

  private:
    std::filesystem::path stagingDir_;
    std::filesystem::path archivePath_;
};
