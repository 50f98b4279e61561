/*
 * Checks entry names as text and walks them folder by folder on disk. The walk opens each
 * component relative to the descriptor of the one before, so no path is resolved as a whole.
 */
#include "entry_path.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace {

bool isSymbolicLink(int parent, const std::string& component) {
    struct stat status {};
    return ::fstatat(parent, component.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISLNK(status.st_mode);
}

// Opens (creating when missing) the folder component below parent. On
// failure errno is set, to ELOOP for a symbolic link.
Descriptor openFolderBelow(int parent, const std::string& component) {
    const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    Descriptor folder(::openat(parent, component.c_str(), flags));
    if (!folder.isOpen() && errno == ENOENT && ::mkdirat(parent, component.c_str(), 0777) == 0) {
        folder = Descriptor(::openat(parent, component.c_str(), flags));
    }
    // Linux reports ENOTDIR for a link opened with these flags, so the link is looked up to give
    // callers the distinct ELOOP.
    if (!folder.isOpen() && isSymbolicLink(parent, component)) {
        errno = ELOOP;
    }
    return folder;
}

}  // namespace

const char* unsafePathReason(std::string_view name) {
    if (name.empty()) {
        return "the name is empty";
    }
    if (name.front() == '/') {
        return "the name is an absolute path";
    }
    if (name.find('\\') != std::string_view::npos) {
        return "the name holds a backslash";
    }
    // The bound includes name.size() so that a trailing slash is caught: for "a/" the second round
    // starts at 2 and finds an empty component.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view component = name.substr(start, end - start);
        if (component == "..") {
            return "the name leads out of the target folder with '..'";
        }
        if (component.empty() || component == ".") {
            return "the name has an empty or '.' component";
        }
        start = end + 1;
    }
    return nullptr;
}

Descriptor openParentBelow(int folderDescriptor, std::string_view name, std::string& leaf) {
    // The walk closes each folder as it moves on, so it starts from a duplicate and the caller's
    // descriptor stays open.
    Descriptor folder(::dup(folderDescriptor));
    std::size_t start = 0;
    for (std::size_t slash = name.find('/'); slash != std::string_view::npos && folder.isOpen();
         slash = name.find('/', start)) {
        folder = openFolderBelow(folder.get(), std::string(name.substr(start, slash - start)));
        start = slash + 1;
    }
    // For "a/b/c" the loop has opened a and then b, and c is left; a name without a slash is the
    // leaf itself.
    leaf = std::string(name.substr(start));
    return folder;
}
