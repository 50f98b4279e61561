// The running program's folder, from the path of its module, in the ANSI
// code page that the narrow file functions (and so Tessork) take; and the
// language of the user's interface.
#include <windows.h>

#include <string>

#include "shell/platform/platform.h"

namespace {

// The module path in a buffer that grows until the path fits; empty on
// failure.
std::wstring modulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::string ansiFromWide(const std::wstring& text) {
    const int size = ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), ansi.data(), size,
                          nullptr, nullptr);
    return ansi;
}

}  // namespace

namespace platform {

std::string programFolder() {
    const std::wstring path = modulePath();
    const std::size_t separator = path.find_last_of(L"\\/");
    if (separator == std::wstring::npos) {
        return {};
    }
    return ansiFromWide(path.substr(0, separator + 1));
}

std::optional<std::uint16_t> userInterfaceLanguageId() {
    return ::GetUserDefaultUILanguage();
}

}  // namespace platform
