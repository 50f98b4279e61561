// tessork md5 [FILE...]: one line per file as md5sum writes it, so that
// "md5sum -c" reads the output. "-" or no file at all is standard input.
#include "commands.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "command_line.h"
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

bool printDigest(const char* name) {
    const bool fromStandardInput = std::strcmp(name, kStandardInput) == 0;
    const std::string digest = MDFile(fromStandardInput ? "/dev/stdin" : name);
    if (digest == TESSORK_OPEN_ERROR) {
        reportError("%s: cannot open or read", name);
        return false;
    }
    std::fputs(md5sumLine(digest, name).c_str(), stdout);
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
