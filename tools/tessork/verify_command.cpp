// tessork verify ARCHIVE...: checks each archive against its seal, one line
// per archive as md5sum -c writes them.
#include "commands.h"

#include <cstdio>

#include "assetlib/archive/archive_seal_pass.h"
#include "command_line.h"
#include "name_escape.h"

namespace {

// Wants no entry: the pass only digests.
class SealOnly final : public EntryReceiver {
  public:
    void directoryRead(const ArchiveDirectory&) override {}
    bool wants(std::size_t) override { return false; }
    void receive(std::size_t, std::span<const std::uint8_t>) override {}
};

}  // namespace

int runVerify(const CommandLine& line) {
    if (line.operands.empty()) {
        return reportUsageError("verify needs at least one archive");
    }
    int status = kExitSuccess;
    for (const char* archive : line.operands) {
        SealOnly sealOnly;
        const bool valid = streamSealedArchive(archive, sealOnly).sealMatches;
        std::printf("%s: %s\n", escapedName(archive).c_str(), valid ? "OK" : "FAILED");
        if (!valid) {
            std::fflush(stdout);
            reportInvalidArchive(archive);
            status = kExitFailure;
        }
    }
    return status;
}
