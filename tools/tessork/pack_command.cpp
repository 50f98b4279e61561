// tessork pack ARCHIVE FILE...: PackMOXI into a bundle in a private temporary
// folder, then PackXQ from the bundle into ARCHIVE.
#include "commands.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "tessork.h"
#include "xq_format.h"

namespace {

// Why name cannot be an entry name, or nothing when it can.
const char* unfitNameReason(std::string_view name) {
    if (name.empty()) {
        return "an empty name";
    }
    if (name.size() > xq::kMaxNameLength) {
        return "longer than 32 bytes";
    }
    if (name.find(static_cast<char>(xq::kNameSeparator)) != std::string_view::npos) {
        return "contains '|'";
    }
    return nullptr;
}

bool isRegularFile(const char* path) {
    struct stat status {};
    return ::stat(path, &status) == 0 && S_ISREG(status.st_mode);
}

// Checks every file before anything is written, so that errors name the file.
bool filesFit(Arguments files) {
    bool fit = true;
    for (const char* file : files) {
        if (const char* reason = unfitNameReason(file)) {
            reportError("%s: cannot be an entry name: %s", file, reason);
            fit = false;
        } else if (!isRegularFile(file)) {
            reportError("%s: no such regular file", file);
            fit = false;
        }
    }
    return fit;
}

const char* packFailure(int result) {
    switch (result) {
        case TESSORK_PACK_INPUT_ERROR:
            return "a file could not be read, or changed while it was read";
        case TESSORK_PACK_OUTPUT_ERROR:
            return "cannot write the output";
        case TESSORK_PACK_DOES_NOT_FIT:
            return "the files do not fit an archive (4 GiB at most)";
        default:
            return "too many files";
    }
}

// A folder of our own under $TMPDIR for the bundle, removed at the end.
class BundleFolder {
  public:
    BundleFolder() {
        const char* base = std::getenv("TMPDIR");
        folder_ =
            std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/tessork-pack-XXXXXX";
        created_ = ::mkdtemp(folder_.data()) != nullptr;
        bundle_ = folder_ + "/bundle.moxi";
    }
    ~BundleFolder() {
        if (created_) {
            ::unlink(bundle_.c_str());
            ::rmdir(folder_.c_str());
        }
    }
    BundleFolder(const BundleFolder&) = delete;
    BundleFolder& operator=(const BundleFolder&) = delete;

    bool created() const { return created_; }
    const char* bundlePath() const { return bundle_.c_str(); }

  private:
    std::string folder_;
    std::string bundle_;
    bool created_;
};

}  // namespace

int runPack(Arguments arguments) {
    if (arguments.size() < 2) {
        return reportUsageError("pack needs an archive and at least one file");
    }
    const char* archive = arguments[0];
    const Arguments files = arguments.subspan(1);
    if (files.size() > xq::kMaxEntries) {
        reportError("%zu files: an archive holds at most 255", files.size());
        return kExitFailure;
    }
    if (!filesFit(files)) {
        return kExitFailure;
    }
    std::string nameList;
    for (const char* file : files) {
        nameList += (nameList.empty() ? "" : "|") + std::string(file);
    }
    const BundleFolder folder;
    if (!folder.created()) {
        reportError("cannot create a temporary folder: %s", std::strerror(errno));
        return kExitFailure;
    }
    const int bundled =
        PackMOXI(folder.bundlePath(), nameList.c_str(), static_cast<std::int32_t>(files.size()));
    if (bundled != TESSORK_PACK_DONE) {
        reportError("%s: %s", archive, packFailure(bundled));
        return kExitFailure;
    }
    const int sealed = PackXQ(archive, folder.bundlePath());
    if (sealed != TESSORK_PACK_DONE) {
        reportError("%s: %s", archive, packFailure(sealed));
        return kExitFailure;
    }
    return kExitSuccess;
}
