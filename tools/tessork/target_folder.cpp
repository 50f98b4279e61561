#include "target_folder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// path without the slashes at its end, which would name an empty last
// component.
std::filesystem::path withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

}  // namespace

TargetFolder::TargetFolder(const char* path) {
    std::filesystem::path at = withoutTrailingSlashes(path);
    for (;;) {
        staging_ = Descriptor(::open(at.c_str(), kFolderFlags));
        if (staging_.isOpen()) {
            return;
        }
        if (errno != ENOENT || (!at.has_parent_path() && at == ".")) {
            openError_ = errno;
            return;
        }
        missing_.insert(missing_.begin(), at.filename().string());
        at = at.has_parent_path() ? at.parent_path() : ".";
    }
}

int TargetFolder::create() {
    int parent = staging_.get();
    for (const std::string& component : missing_) {
        if (::mkdirat(parent, component.c_str(), 0777) != 0 && errno != EEXIST) {
            return errno;
        }
        made_ = Descriptor(::openat(parent, component.c_str(), kFolderFlags));
        if (!made_.isOpen()) {
            return errno;
        }
        parent = made_.get();
    }
    missing_.clear();
    return 0;
}
