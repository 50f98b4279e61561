// The web port's program: it lives at the root of the page's file system,
// the language comes from the page (the browser's language, as LANG, or the
// address), the console is the browser's and there is one thread.
#include <optional>
#include <string>

#include "shell/platform/platform.h"

namespace platform {

std::string programFolder() {
    return "/";
}

std::optional<std::uint16_t> userInterfaceLanguageId() {
    return std::nullopt;
}

void connectConsole() {}

void nameCurrentThread(const char*) {}

}  // namespace platform
