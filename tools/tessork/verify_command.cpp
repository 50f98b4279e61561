// tessork verify ARCHIVE...: checks each archive against its seal.
#include "commands.h"

#include <cstdio>

#include "archive_check.h"

int runVerify(Arguments arguments) {
    if (arguments.empty()) {
        return reportUsageError("verify needs at least one archive");
    }
    int status = kExitSuccess;
    for (const char* archive : arguments) {
        if (isValidArchive(archive)) {
            std::printf("%s: OK\n", archive);
        } else {
            reportInvalidArchive(archive);
            status = kExitFailure;
        }
    }
    return status;
}
