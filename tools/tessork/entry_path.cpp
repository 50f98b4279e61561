#include "entry_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

// A file descriptor closed when the object ends.
class Descriptor {
  public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : descriptor_(other.descriptor_) {
        other.descriptor_ = -1;
    }
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }

    int get() const { return descriptor_; }
    bool isOpen() const { return descriptor_ >= 0; }

  private:
    int descriptor_;
};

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
    if (!folder.isOpen() && isSymbolicLink(parent, component)) {
        errno = ELOOP;
    }
    return folder;
}

bool writeAll(int descriptor, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

const char* unsafePathReason(std::string_view name) {
    if (name.empty()) {
        return "the name is empty";
    }
    if (name.front() == '/') {
        return "the name is an absolute path";
    }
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

int writeBelow(int folderDescriptor, std::string_view name, std::span<const std::uint8_t> bytes) {
    Descriptor folder(::dup(folderDescriptor));
    std::size_t start = 0;
    for (std::size_t slash = name.find('/'); slash != std::string_view::npos;
         slash = name.find('/', start)) {
        folder = openFolderBelow(folder.get(), std::string(name.substr(start, slash - start)));
        if (!folder.isOpen()) {
            return errno;
        }
        start = slash + 1;
    }
    const std::string leaf(name.substr(start));
    const Descriptor file(::openat(folder.get(), leaf.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file.isOpen()) {
        return errno;
    }
    return writeAll(file.get(), bytes) ? 0 : errno;
}
