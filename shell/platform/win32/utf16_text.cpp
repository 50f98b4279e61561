/*
 * Makes wide strings from UTF-8 through the system's converter, and from UTF-16 by copying unit by
 * unit.
 */
#include "shell/platform/win32/utf16_text.h"

#include <windows.h>

namespace win32 {

std::wstring wideFromUtf8(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int bytes = static_cast<int>(text.size());
    // Without an output buffer the call only counts the units needed.
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, wide.data(), length);
    return wide;
}

std::wstring wideFromUtf16(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

}  // namespace win32
