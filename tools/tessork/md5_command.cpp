// tessork md5 [FILE...]: one line per file as md5sum writes it, so that
// "md5sum -c" reads the output. "-" or no file at all is standard input.
#include "commands.h"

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

#include "command_line.h"
#include "digest_text.h"
#include "md5.h"
#include "tessork.h"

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

// The digest of everything on standard input, read here rather than by
// MDFile, which opens only regular files and so refuses a pipe or a terminal.
std::optional<std::string> standardInputDigest() {
    Md5 digest;
    std::array<std::uint8_t, 1 << 16> block;
    for (;;) {
        const ssize_t length = ::read(STDIN_FILENO, block.data(), block.size());
        if (length == 0) {
            return formatDigestText(digest.finish()).data();
        }
        if (length < 0 && errno != EINTR) {
            return std::nullopt;
        }
        if (length > 0) {
            digest.update(std::span(block.data(), static_cast<std::size_t>(length)));
        }
    }
}

std::optional<std::string> fileDigest(const char* path) {
    const std::string digest = MDFile(path);
    return digest == TESSORK_OPEN_ERROR ? std::nullopt : std::optional(digest);
}

bool printDigest(const char* name) {
    const std::optional<std::string> digest =
        std::strcmp(name, kStandardInput) == 0 ? standardInputDigest() : fileDigest(name);
    if (!digest) {
        reportError("%s: cannot open or read", name);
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
