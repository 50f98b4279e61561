/*
 * Creates a uniquely named folder on construction and removes it with its contents on destruction.
 */
#include "fuzz_scratch.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace {

std::string scratchBase() {
    const char* tmpdir = std::getenv("TMPDIR");
    if (tmpdir != nullptr && *tmpdir != '\0') {
        return tmpdir;
    }
    return ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
}

}  // namespace

FuzzScratch::FuzzScratch() : folder_(scratchBase() + "/tessork-fuzz-XXXXXX") {
    // Replaces the six X characters in place, so folder_ then holds the real path.
    if (::mkdtemp(folder_.data()) == nullptr) {
        std::perror("tessork fuzz: cannot create a scratch folder");
        std::abort();
    }
}

FuzzScratch::~FuzzScratch() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing.
    std::filesystem::remove_all(folder_, ignored);
}
