// The about box family on Windows: Tessork shows the library's modal about
// box through MessageBoxW, with no owner window and a single OK button.
#include <windows.h>

#include <string>

#include "assetlib/about/about_text.h"
#include "tessork.h"

namespace {

std::wstring wideFromUtf8(const char* text) {
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    if (length <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), length);
    wide.pop_back();  // the terminator the conversion counted
    return wide;
}

}  // namespace

int Tessork() {
    const std::wstring caption = wideFromUtf8(kAboutCaption);
    const std::wstring text = wideFromUtf8(kAboutText);
    return ::MessageBoxW(nullptr, text.c_str(), caption.c_str(), MB_OK);
}
