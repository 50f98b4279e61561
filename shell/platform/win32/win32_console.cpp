// A window program gets no console of its own: when its standard output is
// not redirected, what it prints goes to the console of the program that
// started it (cmd.exe, PowerShell), if there is one. cmd.exe does not wait
// for a window program, so the text may follow its next prompt.
#include <windows.h>

#include <cstdio>

#include "shell/platform/platform.h"

namespace platform {

void connectConsole() {
    if (::GetStdHandle(STD_OUTPUT_HANDLE) != nullptr || !::AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    std::FILE* stream = nullptr;
    freopen_s(&stream, "CONOUT$", "w", stdout);
    freopen_s(&stream, "CONOUT$", "w", stderr);
}

}  // namespace platform
