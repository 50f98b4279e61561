// Fuzzes the replay reader with the input as a replay's text. Text that
// parses is exactly the text that writing its log gives, digest aside: each
// log has one spelling, and a digest that matches is that spelling's.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/replay/replay_text.h"

namespace {

std::string withoutDigest(const std::string& text) {
    return text.substr(0, text.rfind("md5 "));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of exactly size bytes, so that any read past them is caught.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ReplayText parsed = parseReplay(text, "1.0.0");
    if (parsed.badLine != 0) {
        if (parsed.problem.empty() || !(parsed.log == ReplayLog{})) {
            std::abort();
        }
        return 0;
    }
    const std::string written = formatReplay(parsed.log);
    if (withoutDigest(written) != withoutDigest(text) ||
        parsed.digestMatches != (written == text)) {
        std::abort();
    }
    return 0;
}
