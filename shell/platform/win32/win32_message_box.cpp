// The Windows port's message boxes: MessageBoxW with no owner window, the
// information icon and one OK button, or standard error where no box can be
// shown.
#include <windows.h>

#include <cstdio>
#include <string>

#include "shell/platform/platform.h"
#include "shell/platform/win32/utf16_text.h"

namespace platform {

void showMessageBox(std::string_view caption, std::string_view text) {
    const std::wstring wideCaption = win32::wideFromUtf8(caption);
    const std::wstring wideText = win32::wideFromUtf8(text);
    if (::MessageBoxW(nullptr, wideText.c_str(), wideCaption.c_str(), MB_OK | MB_ICONINFORMATION) !=
        0) {
        return;
    }
    const std::string captionText(caption);
    const std::string bodyText(text);
    std::fprintf(stderr, "%s: %s\n", captionText.c_str(), bodyText.c_str());
}

}  // namespace platform
