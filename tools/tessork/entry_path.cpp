/*
 * Walks an entry name one component at a time, opening each folder relative to the one before and
 * creating it when missing. The walk ends at the first folder that does not open, and the caller
 * gets the last folder and the leaf.
 */
#include "entry_path.h"

#include <fcntl.h>
#include <sys/stat.h>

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
    // With both O_DIRECTORY and O_NOFOLLOW a link may fail as ENOTDIR, so it is looked for here to
    // give ELOOP.
    if (!folder.isOpen() && isSymbolicLink(parent, component)) {
        errno = ELOOP;
    }
    return folder;
}

}  // namespace

Descriptor openParentBelow(int folderDescriptor, std::string_view name, std::string& leaf) {
    // A duplicate, so that the caller keeps its own descriptor. For "a/b/c" the loop opens a, then
    // b, and leaves "c" as the leaf.
    Descriptor folder(::dup(folderDescriptor));
    std::size_t start = 0;
    for (std::size_t slash = name.find('/'); slash != std::string_view::npos && folder.isOpen();
         slash = name.find('/', start)) {
        folder = openFolderBelow(folder.get(), std::string(name.substr(start, slash - start)));
        start = slash + 1;
    }
    leaf = std::string(name.substr(start));
    return folder;
}
