#include "assetlib/files/unnamed_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

int openUnnamedFile(int at, const char* folderPath) {
#ifdef O_TMPFILE
    return ::openat(at, folderPath, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#else
    errno = EOPNOTSUPP;
    return -1;
#endif
}

bool nameUnnamedFile(int descriptor, int at, const char* path) {
    char self[32];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", descriptor);
    if (::linkat(AT_FDCWD, self, at, path, AT_SYMLINK_FOLLOW) == 0) {
        return true;
    }
    // No /proc: the descriptor itself, which needs CAP_DAC_READ_SEARCH.
    return errno == ENOENT && ::linkat(descriptor, "", at, path, AT_EMPTY_PATH) == 0;
}
