// tessork list [--verify] ARCHIVE: the size and name of every entry, in
// directory order. Plainly from the header and the directory alone, as
// unzip -l lists, so that a listing costs the same whatever the archive's
// size; with --verify once one pass over the archive has matched its seal.
#include "commands.h"

#include <cinttypes>
#include <cstdio>
#include <optional>

#include "assetlib/archive/archive_directory.h"
#include "assetlib/archive/archive_seal_pass.h"
#include "command_line.h"
#include "name_escape.h"

namespace {

class DirectoryKeeper final : public EntryReceiver {
  public:
    void directoryRead(const ArchiveDirectory& directory) override { directory_ = directory; }
    bool wants(std::size_t) override { return false; }
    void receive(std::size_t, std::span<const std::uint8_t>) override {}

    const ArchiveDirectory& directory() const { return directory_; }

  private:
    ArchiveDirectory directory_;
};

// The directory of the archive at path once its seal has matched.
std::optional<ArchiveDirectory> readVerifiedDirectory(const char* path) {
    DirectoryKeeper keeper;
    if (!streamSealedArchive(path, keeper).sealMatches) {
        return std::nullopt;
    }
    return keeper.directory();
}

void printEntries(const ArchiveDirectory& directory) {
    for (std::size_t k = 0; k < directory.entryCount; ++k) {
        const DirectoryEntry& entry = directory.entries[k];
        std::printf("%10" PRIu32 "  %s\n", entry.size, escapedName(entry.name()).c_str());
    }
}

}  // namespace

int runList(const CommandLine& line) {
    if (line.operands.size() != 1) {
        return reportUsageError("list needs exactly one archive");
    }
    const char* archive = line.operands[0];
    const std::optional<ArchiveDirectory> directory =
        line.verify ? readVerifiedDirectory(archive) : readUnverifiedDirectory(archive);
    if (!directory) {
        reportInvalidArchive(archive);
        return kExitFailure;
    }
    printEntries(*directory);
    return kExitSuccess;
}
