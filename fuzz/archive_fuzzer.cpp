// Fuzzes ReadXQ, and OpenXQ with ReadXQEntry beside it, which must answer
// alike, both with the archive kept in memory and read back from its file.
// The input is taken as a bundle (entry count, directory, stored data) and
// sealed with PackXQ first, so that every input passes the seal and the
// fuzzer reaches the directory checks and the entry reads.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "assetlib/archive/archive_handle.h"
#include "scratch_dir.h"
#include "tessork.h"

namespace {

void writeBundle(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || (size > 0 && std::fwrite(data, 1, size, file) != size) ||
        std::fclose(file) != 0) {
        std::abort();
    }
}

// The name of the first directory record as the input spells it: the bytes
// after the count up to the first "|", at most 40 of them.
std::string firstRecordName(const std::uint8_t* data, std::size_t size) {
    std::string name;
    for (std::size_t i = 1; i < size && i <= 40 && data[i] != '|' && data[i] != 0; ++i) {
        name += static_cast<char>(data[i]);
    }
    return name;
}

// A handle of the same archive, kept in memory up to inMemoryLimit bytes,
// answers as ReadXQ did, with the same bytes.
void checkHandleAgrees(const std::string& archive, std::uint64_t inMemoryLimit,
                       const std::string& name, int result, const Blob& read) {
    XQArchive* opened = openArchiveHandle(archive.c_str(), inMemoryLimit);
    if ((opened == nullptr) != (result == TESSORK_XQ_INVALID)) {
        std::abort();
    }
    Blob blob{nullptr, 0};
    const int handleResult = opened != nullptr ? ReadXQEntry(opened, name.c_str(), &blob) : result;
    CloseXQ(opened);
    if (handleResult != result) {
        std::abort();
    }
    if (result == TESSORK_XQ_FOUND) {
        if (blob.size != read.size || std::memcmp(blob.data, read.data, read.size) != 0) {
            std::abort();
        }
        FreeXQ(&blob);
    }
}

void readAndCheck(const std::string& archive, const std::string& name, std::size_t bundleSize) {
    Blob blob{nullptr, 0};
    const int result = ReadXQ(archive.c_str(), name.c_str(), &blob);
    if (result != TESSORK_XQ_FOUND && result != TESSORK_XQ_INVALID &&
        result != TESSORK_XQ_NO_SUCH_ENTRY) {
        std::abort();
    }
    checkHandleAgrees(archive, kInMemoryLimit, name, result, blob);
    checkHandleAgrees(archive, 0, name, result, blob);
    if (result == TESSORK_XQ_FOUND) {
        // An entry lies within the bundle; every one of its bytes is readable.
        if (blob.size > bundleSize || blob.data == nullptr) {
            std::abort();
        }
        volatile unsigned sum = 0;
        for (std::uint32_t i = 0; i < blob.size; ++i) {
            sum = sum + blob.data[i];
        }
        FreeXQ(&blob);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Under $TMPDIR, which fuzz/run-fuzzers points into memory.
    static const ScratchDir scratch;
    static const std::string bundle = scratch.path() / "bundle";
    static const std::string archive = scratch.path() / "archive.xq";
    writeBundle(bundle, data, size);
    if (PackXQ(archive.c_str(), bundle.c_str()) != TESSORK_PACK_DONE) {
        std::abort();
    }
    readAndCheck(archive, firstRecordName(data, size), size);
    readAndCheck(archive, "a", size);
    return 0;
}
