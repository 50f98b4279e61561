// tessork extract ARCHIVE NAME... [-C DIR]: writes the named entries below
// DIR, refusing every name that would lead outside it.
#include "commands.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "archive_check.h"
#include "entry_path.h"
#include "tessork.h"

namespace {

struct ExtractRequest {
    const char* archive = nullptr;
    std::vector<const char*> names;
    const char* folder = ".";
};

// Sorts the arguments into the archive, the names and the -C folder, which
// may stand anywhere. False on wrong usage (reported).
bool parseRequest(Arguments arguments, ExtractRequest& request) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (std::strcmp(arguments[i], "-C") == 0) {
            if (++i == arguments.size()) {
                reportUsageError("-C needs a folder");
                return false;
            }
            request.folder = arguments[i];
        } else if (request.archive == nullptr) {
            request.archive = arguments[i];
        } else {
            request.names.push_back(arguments[i]);
        }
    }
    if (request.names.empty()) {
        reportUsageError("extract needs an archive and at least one entry name");
        return false;
    }
    return true;
}

// Extracts one entry; false when it was refused, missing or not written.
bool extractEntry(const char* archive, const char* name, int folder) {
    if (const char* reason = unsafePathReason(name)) {
        reportError("refusing to extract '%s': %s", name, reason);
        return false;
    }
    Blob blob{nullptr, 0};
    const int found = ReadXQ(archive, name, &blob);
    if (found != TESSORK_XQ_FOUND) {
        reportError("%s: no entry named '%s'", archive, name);
        return false;
    }
    const int error = writeBelow(folder, name, std::span(blob.data, blob.size));
    FreeXQ(&blob);
    if (error != 0) {
        reportError(
            "cannot write '%s': %s", name,
            error == ELOOP ? "the path goes through a symbolic link" : std::strerror(error));
        return false;
    }
    return true;
}

}  // namespace

int runExtract(Arguments arguments) {
    ExtractRequest request;
    if (!parseRequest(arguments, request)) {
        return kExitUsage;
    }
    if (!isValidArchive(request.archive)) {
        reportInvalidArchive(request.archive);
        return kExitFailure;
    }
    const int folder = ::open(request.folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        reportError("%s: %s", request.folder, std::strerror(errno));
        return kExitFailure;
    }
    int status = kExitSuccess;
    for (const char* name : request.names) {
        if (!extractEntry(request.archive, name, folder)) {
            status = kExitFailure;
        }
    }
    ::close(folder);
    return status;
}
