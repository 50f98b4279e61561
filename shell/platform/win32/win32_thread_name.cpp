// Thread names on Windows: the thread description, which debuggers and
// the Task Manager show. SetThreadDescription came with Windows 10 1607 and
// is looked up at run time, so older systems simply show no name.
#include <windows.h>

#include "shell/platform/platform.h"
#include "shell/platform/win32/utf16_text.h"

namespace {

using SetThreadDescriptionFunction = HRESULT(WINAPI*)(HANDLE thread, PCWSTR description);

SetThreadDescriptionFunction setThreadDescription() {
    const HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
    if (kernel == nullptr) {
        return nullptr;
    }
    // Through void (*)() so that the cast of one function type to another
    // is the documented way to use GetProcAddress.
    return reinterpret_cast<SetThreadDescriptionFunction>(
        reinterpret_cast<void (*)()>(::GetProcAddress(kernel, "SetThreadDescription")));
}

}  // namespace

namespace platform {

void nameCurrentThread(const char* name) {
    if (const SetThreadDescriptionFunction describe = setThreadDescription()) {
        describe(::GetCurrentThread(), win32::wideFromUtf8(name).c_str());
    }
}

}  // namespace platform
