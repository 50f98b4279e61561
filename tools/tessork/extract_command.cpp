// tessork extract ARCHIVE [NAME...] [-C DIR]: writes the named entries, or
// every entry, below DIR in one pass over the archive. Each entry streams
// into a file of its own that gets the entry's name only once the pass has
// matched the seal, and a missing DIR is made only then; a name that would
// lead outside DIR is refused.
#include "commands.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "assetlib/archive/archive_seal_pass.h"
#include "assetlib/archive/safe_entry_name.h"
#include "command_line.h"
#include "name_escape.h"
#include "staged_entry.h"
#include "target_folder.h"

namespace {

// Chooses the entries to write and streams each into its staged file. The
// first entry of a name is the one written, as readers find it.
class EntryWriter final : public EntryReceiver {
  public:
    // names empty: every entry. Entries are staged in stagingFolder.
    EntryWriter(int stagingFolder, const std::vector<std::string_view>& names)
        : stagingFolder_(stagingFolder), names_(names) {}

    void directoryRead(const ArchiveDirectory& directory) override {
        staged_.resize(directory.entryCount);
        written_.assign(directory.entryCount, false);
        for (std::size_t k = 0; k < directory.entryCount; ++k) {
            const std::string_view name = directory.entries[k].name();
            const bool requested =
                names_.empty() || std::find(names_.begin(), names_.end(), name) != names_.end();
            if (requested && !chosen_.contains(name)) {
                chosen_.emplace(std::string(name), k);
                written_[k] = unsafePathReason(name) == nullptr;
            }
        }
    }

    bool wants(std::size_t k) override {
        if (!written_[k]) {
            return false;
        }
        staged_[k] = std::make_unique<StagedEntry>(stagingFolder_);
        return true;
    }

    void receive(std::size_t k, std::span<const std::uint8_t> piece) override {
        staged_[k]->write(piece);
    }

    // Names every staged file below targetFolder; false when any entry was
    // refused, missing or not written (each reported).
    bool commitAll(int targetFolder) {
        bool all = true;
        for (const std::string_view name : names_) {
            if (!chosen_.contains(name)) {
                reportError("no entry named '%s'", escapedName(name).c_str());
                all = false;
            }
        }
        for (const auto& [name, k] : chosen_) {
            all = commitEntry(targetFolder, name, k) && all;
        }
        return all;
    }

  private:
    bool commitEntry(int targetFolder, std::string_view name, std::size_t k) {
        if (const char* reason = unsafePathReason(name)) {
            reportError("refusing to extract '%s': %s", escapedName(name).c_str(), reason);
            return false;
        }
        const int error = staged_[k]->commit(targetFolder, name);
        if (error != 0) {
            reportError("cannot write '%s': %s", escapedName(name).c_str(),
                        error == ELOOP ? "the path goes through a symbolic link"
                                       : std::generic_category().message(error).c_str());
        }
        return error == 0;
    }

    int stagingFolder_;
    const std::vector<std::string_view>& names_;
    // Each name chosen, copied out of the directory, to its first entry.
    std::map<std::string, std::size_t, std::less<>> chosen_;
    std::vector<bool> written_;  // by entry: chosen and safe to write
    std::vector<std::unique_ptr<StagedEntry>> staged_;
};

// The names asked for, each once; false when one is refused (reported).
bool collectNames(const std::vector<const char*>& operands, std::vector<std::string_view>& names) {
    bool safe = true;
    for (const char* name : operands) {
        if (const char* reason = unsafePathReason(name)) {
            reportError("refusing to extract '%s': %s", escapedName(name).c_str(), reason);
            safe = false;
        } else if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.emplace_back(name);
        }
    }
    return safe;
}

}  // namespace

int runExtract(const CommandLine& line) {
    if (line.operands.empty()) {
        return reportUsageError("extract needs an archive");
    }
    const char* archive = line.operands[0];
    std::vector<std::string_view> names;
    const bool namesSafe =
        collectNames(std::vector(line.operands.begin() + 1, line.operands.end()), names);
    if (!namesSafe && names.empty()) {
        return kExitFailure;
    }
    const char* folderPath = line.folder != nullptr ? line.folder : ".";
    TargetFolder target(folderPath);
    if (target.openError() != 0) {
        reportError("%s: %s", escapedName(folderPath).c_str(),
                    std::generic_category().message(target.openError()).c_str());
        return kExitFailure;
    }
    EntryWriter writer(target.stagingFolder(), names);
    if (!streamSealedArchive(archive, writer).sealMatches) {
        reportInvalidArchive(archive);
        return kExitFailure;
    }
    if (const int error = target.create(); error != 0) {
        reportError("cannot create the folder '%s': %s", escapedName(folderPath).c_str(),
                    std::generic_category().message(error).c_str());
        return kExitFailure;
    }
    return writer.commitAll(target.folder()) && namesSafe ? kExitSuccess : kExitFailure;
}
