// The Windows port's window and OpenGL context: the window class "moxi", the
// window, its private device context with the game's pixel format, and a WGL
// rendering context, each made and released in the shell's own steps; and
// fullscreen as a frameless window the size of the monitor.
#include <windows.h>

#include <mmsystem.h>

#include <algorithm>
#include <string>

#include "shell/platform/platform.h"
#include "shell/platform/win32/utf16_text.h"
#include "shell/platform/win32/win32_dpi.h"
#include "shell/platform/win32/win32_window_proc.h"

namespace {

constexpr wchar_t kClassName[] = L"moxi";
// The class asks for this icon resource; the program has none, so the window
// shows the system's default icon.
constexpr int kIconResource = 108;
// An overlapped window with a title bar and a sizing border that may be
// maximised (from its title bar, or with Win+Up), hidden until it is shown.
// It has no system menu, so Alt and F10 stay the keys they are, and no
// buttons.
constexpr DWORD kWindowStyle =
    WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX;
// Fullscreen: a window without a frame that covers its monitor.
constexpr DWORD kFullscreenStyle = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
// The game's timers, down to 10 ms, sleep on the system timer, whose default
// tick of 15.6 ms would make them run slow; the finer tick is held while the
// window system is up.
constexpr UINT kTimerResolutionMilliseconds = 1;

HINSTANCE instance = nullptr;
HWND window = nullptr;
HDC deviceContext = nullptr;
HGLRC renderingContext = nullptr;
bool fullscreen = false;
// Where the window was before it went fullscreen, to go back to.
WINDOWPLACEMENT windowedPlacement{};

static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40);

// Draw to a window, OpenGL, double buffered; RGBA with 16 colour bits and a
// 16-bit depth buffer; no alpha, accumulation, stencil or auxiliary buffers;
// the main plane. Every field not set here is 0.
PIXELFORMATDESCRIPTOR gamePixelFormat() {
    PIXELFORMATDESCRIPTOR format{};
    format.nSize = sizeof format;
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = 16;
    format.cDepthBits = 16;
    format.iLayerType = PFD_MAIN_PLANE;
    return format;
}

MONITORINFO monitorInfoOf(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    ::GetMonitorInfoW(monitor, &info);
    return info;
}

// The monitor less the taskbar and docked bars.
RECT workAreaOf(HMONITOR monitor) {
    return monitorInfoOf(monitor).rcWork;
}

RECT monitorAreaOf(HMONITOR monitor) {
    return monitorInfoOf(monitor).rcMonitor;
}

}  // namespace

namespace platform {

// The desktop is always there for a program that Windows started.
bool connectDisplay(std::string&) {
    return true;
}

bool startWindowSystem() {
    instance = ::GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
    windowClass.lpfnWndProc = win32::windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(kIconResource));
    // IDC_ARROW is a resource number, the same in either character width.
    windowClass.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = kClassName;
    if (::RegisterClassW(&windowClass) == 0) {
        return false;
    }
    ::timeBeginPeriod(kTimerResolutionMilliseconds);
    return true;
}

// The client size is scaled by the DPI of the primary monitor, which the
// window opens on, and the outer size adjusted for the title bar and border
// at that DPI: the client area has exactly the size asked for at 96 DPI,
// and as much more as the monitor's scaling gives elsewhere.
bool createWindow(std::string_view title, int clientWidth, int clientHeight) {
    const HMONITOR monitor = ::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    const UINT dpi = win32::monitorDpi(monitor);
    const RECT outer = win32::outerRectFor(
        {0, 0, win32::scaledForDpi(clientWidth, dpi), win32::scaledForDpi(clientHeight, dpi)},
        kWindowStyle, dpi);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    const RECT work = workAreaOf(monitor);
    const int x = std::max(work.left, work.left + (work.right - work.left - width) / 2);
    const int y = std::max(work.top, work.top + (work.bottom - work.top - height) / 2);
    const std::wstring wideTitle = win32::wideFromUtf8(title);
    window = ::CreateWindowExW(0, kClassName, wideTitle.c_str(), kWindowStyle, x, y, width, height,
                               nullptr, nullptr, instance, nullptr);
    return window != nullptr;
}

bool acquireDrawingSurface() {
    deviceContext = ::GetDC(window);
    return deviceContext != nullptr;
}

bool setPixelFormat() {
    static const PIXELFORMATDESCRIPTOR request = gamePixelFormat();
    const int format = ::ChoosePixelFormat(deviceContext, &request);
    return format != 0 && ::SetPixelFormat(deviceContext, format, &request) != FALSE;
}

bool createGlContext() {
    renderingContext = ::wglCreateContext(deviceContext);
    return renderingContext != nullptr;
}

bool makeGlContextCurrent() {
    return ::wglMakeCurrent(deviceContext, renderingContext) != FALSE;
}

void showWindow() {
    ::ShowWindow(window, SW_SHOWNORMAL);
    ::SetForegroundWindow(window);
    ::SetFocus(window);
}

void swapBuffers() {
    ::SwapBuffers(deviceContext);
}

void setFullscreen(bool on) {
    if (on == fullscreen || window == nullptr) {
        return;
    }
    const auto visible = static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE)) & WS_VISIBLE;
    if (on) {
        windowedPlacement.length = sizeof windowedPlacement;
        ::GetWindowPlacement(window, &windowedPlacement);
        const RECT screen = monitorAreaOf(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
        ::SetWindowLongPtrW(window, GWL_STYLE, kFullscreenStyle | visible);
        ::SetWindowPos(window, HWND_TOP, screen.left, screen.top, screen.right - screen.left,
                       screen.bottom - screen.top, SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
    } else {
        ::SetWindowLongPtrW(window, GWL_STYLE, kWindowStyle | visible);
        ::SetWindowPos(
            window, nullptr, 0, 0, 0, 0,
            SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
        // A window that went fullscreen before it was first shown comes back
        // as a normal window.
        if (windowedPlacement.showCmd != SW_SHOWMAXIMIZED) {
            windowedPlacement.showCmd = SW_SHOWNORMAL;
        }
        ::SetWindowPlacement(window, &windowedPlacement);
    }
    fullscreen = on;
}

bool isFullscreen() {
    return fullscreen;
}

PixelSize drawableSize() {
    RECT client{};
    ::GetClientRect(window, &client);
    return {client.right - client.left, client.bottom - client.top};
}

bool releaseGlContext() {
    if (renderingContext == nullptr) {
        return true;
    }
    return ::wglMakeCurrent(nullptr, nullptr) != FALSE;
}

bool deleteGlContext() {
    if (renderingContext == nullptr) {
        return true;
    }
    const bool deleted = ::wglDeleteContext(renderingContext) != FALSE;
    renderingContext = nullptr;
    return deleted;
}

bool releaseDrawingSurface() {
    if (deviceContext == nullptr) {
        return true;
    }
    const bool released = ::ReleaseDC(window, deviceContext) == 1;
    deviceContext = nullptr;
    return released;
}

bool destroyWindow() {
    if (window == nullptr) {
        return true;
    }
    const bool destroyed = ::DestroyWindow(window) != FALSE;
    window = nullptr;
    fullscreen = false;
    win32::dropPendingEvents();
    return destroyed;
}

bool stopWindowSystem() {
    ::timeEndPeriod(kTimerResolutionMilliseconds);
    return ::UnregisterClassW(kClassName, instance) != FALSE;
}

double refreshRateHz() {
    // 0 and 1 stand for the hardware's default rate.
    const int rate = deviceContext != nullptr ? ::GetDeviceCaps(deviceContext, VREFRESH) : 0;
    return rate > 1 ? rate : 60.0;
}

}  // namespace platform
