// tessork extract ARCHIVE [NAME...] [-C DIR]: writes the named entries, or
// every entry, below DIR in one pass over the archive. Each entry streams
// into a file of its own in DIR that gets the entry's name only once the
// pass has matched the seal; a name that would lead outside DIR is refused.
#include "commands.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "archive_seal_pass.h"
#include "command_line.h"
#include "descriptor.h"
#include "entry_path.h"
#include "name_escape.h"
#include "safe_entry_name.h"
#include "staged_entry.h"

namespace {

// Chooses the entries to write and streams each into its staged file. The
// first entry of a name is the one written, as readers find it.
class EntryWriter final : public EntryReceiver {
  public:
    // names empty: every entry.
    EntryWriter(int folder, const std::vector<std::string_view>& names)
        : folder_(folder), names_(names) {}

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
        staged_[k] = std::make_unique<StagedEntry>(folder_);
        return true;
    }

    void receive(std::size_t k, std::span<const std::uint8_t> piece) override {
        staged_[k]->write(piece);
    }

    // Names every staged file; false when any entry was refused, missing or
    // not written (each reported).
    bool commitAll() {
        bool all = true;
        for (const std::string_view name : names_) {
            if (!chosen_.contains(name)) {
                reportError("no entry named '%s'", escapedName(name).c_str());
                all = false;
            }
        }
        for (const auto& [name, k] : chosen_) {
            all = commitEntry(name, k) && all;
        }
        return all;
    }

  private:
    bool commitEntry(std::string_view name, std::size_t k) {
        if (const char* reason = unsafePathReason(name)) {
            reportError("refusing to extract '%s': %s", escapedName(name).c_str(), reason);
            return false;
        }
        const int error = staged_[k]->commit(name);
        if (error != 0) {
            reportError(
                "cannot write '%s': %s", escapedName(name).c_str(),
                error == ELOOP ? "the path goes through a symbolic link" : std::strerror(error));
        }
        return error == 0;
    }

    int folder_;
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

Descriptor openTargetFolder(const char* path) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    Descriptor folder(::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen()) {
        reportError("%s: %s", path, std::strerror(errno));
    }
    return folder;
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
    const Descriptor folder = openTargetFolder(line.folder != nullptr ? line.folder : ".");
    if (!folder.isOpen()) {
        return kExitFailure;
    }
    EntryWriter writer(folder.get(), names);
    if (!streamSealedArchive(archive, writer).sealMatches) {
        reportInvalidArchive(archive);
        return kExitFailure;
    }
    return writer.commitAll() && namesSafe ? kExitSuccess : kExitFailure;
}
