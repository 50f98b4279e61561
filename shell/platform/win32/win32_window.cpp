// The Windows port's window and OpenGL context: the window class "moxi", the
// window, its private device context with the game's pixel format, and a WGL
// rendering context, each made and released in the shell's own steps.
#include <windows.h>

#include <mmsystem.h>

#include <string>

#include "shell/platform/platform.h"
#include "shell/platform/win32/utf16_text.h"
#include "shell/platform/win32/win32_window_proc.h"

namespace {

constexpr wchar_t kClassName[] = L"moxi";
// The class asks for this icon resource; the program has none, so the window
// shows the system's default icon.
constexpr int kIconResource = 108;
// Clip siblings and children and nothing else: an overlapped window, which
// the system gives a title bar and a thin border and nothing more, hidden
// until it is shown.
constexpr DWORD kWindowStyle = WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
// The game's timers, down to 10 ms, sleep on the system timer, whose default
// tick of 15.6 ms would make them run slow; the finer tick is held while the
// window system is up.
constexpr UINT kTimerResolutionMilliseconds = 1;

HINSTANCE instance = nullptr;
HWND window = nullptr;
HDC deviceContext = nullptr;
HGLRC renderingContext = nullptr;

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

// The outer size is adjusted for the title bar and border the system adds, so
// the client area has exactly the size asked for.
bool createWindow(std::string_view title, int clientWidth, int clientHeight) {
    RECT outer{0, 0, clientWidth, clientHeight};
    ::AdjustWindowRectEx(&outer, kWindowStyle | WS_CAPTION, FALSE, 0);
    const std::wstring wideTitle = win32::wideFromUtf8(title);
    window = ::CreateWindowExW(0, kClassName, wideTitle.c_str(), kWindowStyle, 0, 0,
                               outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                               instance, nullptr);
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
