// The about box family on Linux: Tessork shows the library's modal about box
// through SDL2's message box. SDL2 is loaded with dlopen when the box is
// asked for, so the library links no GUI toolkit and needs no SDL headers;
// the three SDL functions used are declared here from SDL2's stable C ABI.
#include "assetlib/about/about_text.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "tessork.h"

namespace {

constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";
constexpr std::uint32_t kSdlInitVideo = 0x00000020;
constexpr std::uint32_t kSdlMessageBoxInformation = 0x00000040;

using SdlInitSubSystem = int (*)(std::uint32_t);
using SdlQuitSubSystem = void (*)(std::uint32_t);
using SdlShowSimpleMessageBox = int (*)(std::uint32_t, const char*, const char*, void*);

bool displayAvailable() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

// A shared library loaded for the length of one call.
class LoadedLibrary {
  public:
    explicit LoadedLibrary(const char* name) : handle_(::dlopen(name, RTLD_NOW | RTLD_LOCAL)) {}
    ~LoadedLibrary() {
        if (handle_ != nullptr) {
            ::dlclose(handle_);
        }
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    template <typename Function>
    Function find(const char* symbol) const {
        return handle_ == nullptr ? nullptr : reinterpret_cast<Function>(::dlsym(handle_, symbol));
    }

  private:
    void* handle_;
};

}  // namespace

int Tessork() {
    if (!displayAvailable()) {
        return 0;
    }
    const LoadedLibrary sdl(kSdlLibrary);
    const auto initSubSystem = sdl.find<SdlInitSubSystem>("SDL_InitSubSystem");
    const auto quitSubSystem = sdl.find<SdlQuitSubSystem>("SDL_QuitSubSystem");
    const auto showMessageBox = sdl.find<SdlShowSimpleMessageBox>("SDL_ShowSimpleMessageBox");
    if (initSubSystem == nullptr || quitSubSystem == nullptr || showMessageBox == nullptr) {
        return 0;
    }
    // The video subsystem is reference counted, so a program that runs SDL
    // itself keeps its own video subsystem after the box closes.
    if (initSubSystem(kSdlInitVideo) != 0) {
        return 0;
    }
    const int shown = showMessageBox(kSdlMessageBoxInformation, kAboutCaption, kAboutText, nullptr);
    quitSubSystem(kSdlInitVideo);
    return shown == 0 ? 1 : 0;
}
