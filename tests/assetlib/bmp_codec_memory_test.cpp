// JPEG24bitXQ decodes a BMP into the one pixel array it hands back, reserved from the header's
// size before any pixel is read, with no second copy of the picture on the way: a picture whose
// pixels fit the memory once, but not twice, decodes. Checked in a child process whose address
// space is capped just above what the input and one array take.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "bmp_builder.h"
#include "tessork.h"

namespace {

// 4000 x 4000 pixels: 48 MB, stored and decoded alike.
constexpr std::int32_t kSide = 4000;
constexpr std::size_t kPixelBytes = std::size_t{kSide} * kSide * 3;

// Room above the input and the pixel array for what a decode needs besides, well below a
// second array.
constexpr std::size_t kSlack = kPixelBytes / 2;

// The address space the process has mapped now.
std::size_t mappedBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// How long the child may decode before the alarm ends it; a decode takes well under a second.
constexpr unsigned kDecodeDeadlineSeconds = 60;

// Whether JPEG24bitXQ decodes bmp whole in a child whose address space is capped at what it has
// mapped plus budget bytes.
bool decodesWithin(const Bytes& bmp, std::size_t budget) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(kDecodeDeadlineSeconds);
        const rlimit cap{mappedBytes() + budget, RLIM_INFINITY};
        Blob blob{const_cast<unsigned char*>(bmp.data()), static_cast<std::uint32_t>(bmp.size())};
        Image24 image{};
        const bool decoded = ::setrlimit(RLIMIT_AS, &cap) == 0 && JPEG24bitXQ(&blob, &image) == 1 &&
                             image.width == kSide && image.height == kSide;
        ::_exit(decoded ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

TEST(BmpCodecMemory, ABmpDecodesIntoOneArrayWithoutASecondCopy) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' shadow memory does not fit a capped address space";
#endif
    const Bytes bmp = makeBmp({kSide, kSide});
    EXPECT_TRUE(decodesWithin(bmp, kPixelBytes + kSlack));
}

}  // namespace
