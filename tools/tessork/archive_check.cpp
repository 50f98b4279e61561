#include "archive_check.h"

#include "commands.h"
#include "tessork.h"

bool isValidArchive(const char* path) {
    // No entry has an empty name, so a valid archive answers "no such entry".
    Blob blob{nullptr, 0};
    const int result = ReadXQ(path, "", &blob);
    if (result == TESSORK_XQ_FOUND) {
        FreeXQ(&blob);
    }
    return result != TESSORK_XQ_INVALID;
}

void reportInvalidArchive(const char* path) {
    reportError("%s: not a valid XQ archive (missing, unreadable, damaged or not sealed)", path);
}
