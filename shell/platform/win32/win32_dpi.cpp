/*
 * Answers DPI questions with the per-monitor functions where the running Windows has them, and
 * with the system-wide ones where they are absent or fail. Each function is looked up on first use
 * and the answer, even nullptr, is kept in a static local.
 */
#include "shell/platform/win32/win32_dpi.h"

namespace {

// GetDpiForMonitor's MDT_EFFECTIVE_DPI: the DPI the user's scaling gives.
constexpr int kEffectiveDpi = 0;

using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

// A function of a system library by name, or nullptr where that Windows
// lacks it. The library stays loaded for the program's life.
template <typename Function>
Function systemFunction(const wchar_t* library, const char* name) {
    HMODULE module = ::GetModuleHandleW(library);
    if (module == nullptr) {
        // Only the system folder is searched, so a library of the same name beside the program is
        // not picked up.
        module = ::LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    }
    if (module == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

UINT systemDpi() {
    const HDC screen = ::GetDC(nullptr);
    const int dpi = screen != nullptr ? ::GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen != nullptr) {
        ::ReleaseDC(nullptr, screen);
    }
    // Without a screen context or a usable value, lengths stay unscaled.
    return dpi > 0 ? static_cast<UINT>(dpi) : win32::kBaseDpi;
}

}  // namespace

namespace win32 {

UINT monitorDpi(HMONITOR monitor) {
    static const auto getDpiForMonitor =
        systemFunction<GetDpiForMonitorFunction>(L"shcore.dll", "GetDpiForMonitor");
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (getDpiForMonitor != nullptr && monitor != nullptr &&
        SUCCEEDED(getDpiForMonitor(monitor, kEffectiveDpi, &dpiX, &dpiY)) && dpiY > 0) {
        return dpiY;
    }
    return systemDpi();
}

RECT outerRectFor(RECT client, DWORD style, UINT dpi) {
    static const auto adjustForDpi =
        systemFunction<AdjustWindowRectExForDpiFunction>(L"user32.dll", "AdjustWindowRectExForDpi");
    // The FALSE and 0 stand for no menu and no extended style; a window with either needs them
    // passed in both calls.
    if (adjustForDpi == nullptr || adjustForDpi(&client, style, FALSE, 0, dpi) == FALSE) {
        ::AdjustWindowRectEx(&client, style, FALSE, 0);
    }
    return client;
}

int scaledForDpi(int length, UINT dpi) {
    // MulDiv keeps a 64-bit product and rounds to nearest: 101 at 144 DPI is 151.5 and becomes
    // 152.
    return ::MulDiv(length, static_cast<int>(dpi), static_cast<int>(kBaseDpi));
}

}  // namespace win32
