// tessork md5 [FILE...]: one line per file as md5sum writes it, so that
// "md5sum -c" reads the output. "-" or no file at all is standard input.
// Any file that can be read is digested, a FIFO or a device as well: the
// command only streams, where the library's entry points open regular files
// only.
#include "commands.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "assetlib/digest/digest_text.h"
#include "assetlib/digest/md5.h"
#include "command_line.h"
#include "descriptor.h"
#include "name_escape.h"

namespace {

constexpr const char* kStandardInput = "-";

// md5sum's line: digest, two spaces, name; a name holding a backslash, a line
// feed or a carriage return is escaped and the line starts with a backslash.
std::string md5sumLine(std::string_view digest, std::string_view name) {
    std::string escaped;
    for (const char c : name) {
        escaped += c == '\\' ? "\\\\" : c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
    }
    const std::string prefix = escaped.size() == name.size() ? "" : "\\";
    return prefix + std::string(digest) + "  " + escaped + "\n";
}

// The digest of everything read from descriptor as it streams by, so that a
// pipe, a FIFO or a device digests as a regular file does, as md5sum reads
// them; nothing, with error set to the errno value, when a read fails.
std::optional<std::string> streamDigest(int descriptor, int& error) {
    Md5 digest;
    std::array<std::uint8_t, 1 << 16> block;
    for (;;) {
        const ssize_t length = ::read(descriptor, block.data(), block.size());
        if (length == 0) {
            return formatDigestText(digest.finish()).data();
        }
        if (length < 0 && errno != EINTR) {
            error = errno;
            return std::nullopt;
        }
        if (length > 0) {
            digest.update(std::span(block.data(), static_cast<std::size_t>(length)));
        }
    }
}

std::optional<std::string> fileDigest(const char* path, int& error) {
    const Descriptor file(::open(path, O_RDONLY | O_CLOEXEC));
    if (!file.isOpen()) {
        error = errno;
        return std::nullopt;
    }
    return streamDigest(file.get(), error);
}

bool printDigest(const char* name) {
    int error = 0;
    const std::optional<std::string> digest = std::strcmp(name, kStandardInput) == 0
                                                  ? streamDigest(STDIN_FILENO, error)
                                                  : fileDigest(name, error);
    if (!digest) {
        reportError("%s: %s", escapedName(name).c_str(),
                    std::generic_category().message(error).c_str());
        return false;
    }
    std::fputs(md5sumLine(*digest, name).c_str(), stdout);
    return true;
}

}  // namespace

int runMd5(const CommandLine& line) {
    if (line.operands.empty()) {
        return printDigest(kStandardInput) ? kExitSuccess : kExitFailure;
    }
    int status = kExitSuccess;
    for (const char* name : line.operands) {
        if (!printDigest(name)) {
            status = kExitFailure;
        }
    }
    return status;
}
