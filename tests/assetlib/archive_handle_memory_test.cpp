// OpenXQ of an archive far longer than the memory it may take: a file of
// holes, a valid archive that ends with a short entry, opens and hands that
// entry out, and the same file with a seal that does not match is refused,
// each in a child process whose address space is capped well below the
// archive's length, and before a deadline.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "assetlib/archive/xq_format.h"
#include "bundle_builder.h"
#include "in_scratch_dir.h"
#include "tessork.h"

namespace {

// An entry of holes longer than the cap, then a short one.
constexpr std::uint32_t kHolesLength = std::uint32_t{320} << 20;
const Bytes kLastEntry = bytesOf("after");

// What the child may map beyond what it has mapped when it starts.
constexpr std::size_t kBudget = std::size_t{128} << 20;

// How long the child may take; reading the archive takes about a second.
constexpr unsigned kDeadlineSeconds = 60;

// The address space the process has mapped now.
std::size_t mappedBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Writes at offset of the file at path.
void writeAt(const std::string& path, std::uint64_t offset, const Bytes& bytes) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(file.flush());
}

// The archive of the two entries, the first all holes on disk (its stored
// bytes are zeros), sealed by its digest.
void writeArchiveOfHoles(const std::string& path) {
    const Bytes head = concat({bytesOf("XQ"),
                               Bytes(xq::kSealLength, '0'),
                               {2},
                               directoryRecord("holes", kHolesLength),
                               directoryRecord("after", std::uint32_t(kLastEntry.size()))});
    writeFile(path, head);
    Bytes storedLast = kLastEntry;
    for (std::uint8_t& byte : storedLast) {
        byte = xq::kStoreCoding.tailMap[byte];
    }
    std::filesystem::resize_file(path, head.size() + kHolesLength);
    writeAt(path, head.size() + kHolesLength, storedLast);
    const xq::Seal seal = xq::sealDigestText(MDFileH(path.c_str(), xq::kHeaderLength));
    writeAt(path, xq::kMagic.size(), Bytes(seal.begin(), seal.end()));
}

enum class Outcome { Opened, Refused, Failed };

// What OpenXQ does with the archive at path in a child whose address space
// is capped at what it has mapped plus kBudget: Opened when the handle hands
// out the last entry, Refused when there is no handle, Failed otherwise (a
// wrong entry, the deadline passed, the process killed).
Outcome openInCappedChild(const std::string& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(kDeadlineSeconds);
        const rlimit cap{mappedBytes() + kBudget, RLIM_INFINITY};
        if (::setrlimit(RLIMIT_AS, &cap) != 0) {
            ::_exit(2);
        }
        XQArchive* archive = OpenXQ(path.c_str());
        if (archive == nullptr) {
            ::_exit(1);
        }
        Blob blob{nullptr, 0};
        const bool read = ReadXQEntry(archive, "after", &blob) == TESSORK_XQ_FOUND &&
                          Bytes(blob.data, blob.data + blob.size) == kLastEntry;
        ::_exit(read ? 0 : 2);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return Outcome::Failed;
    }
    constexpr Outcome kOutcomes[] = {Outcome::Opened, Outcome::Refused, Outcome::Failed};
    return kOutcomes[std::min(WEXITSTATUS(status), 2)];
}

class ArchiveHandleMemory : public InScratchDir {};

TEST_F(ArchiveHandleMemory, AnArchiveLongerThanTheMemoryOpensAndAFalseSealIsRefused) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' shadow memory does not fit a capped address space";
#endif
    writeArchiveOfHoles("holes.xq");
    EXPECT_EQ(openInCappedChild("holes.xq"), Outcome::Opened);
    flipByteInPlace("holes.xq", xq::kMagic.size());
    EXPECT_EQ(openInCappedChild("holes.xq"), Outcome::Refused);
}

}  // namespace
