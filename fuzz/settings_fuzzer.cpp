// Fuzzes the settings file's reader with the input as the file's text. Any
// text gives settings in which no key serves two actions and diagnostics of
// one line each, and the settings written out read back as the same
// settings without a diagnostic.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/profile/key_bindings.h"
#include "shell/profile/settings_file.h"

namespace {

void requireEachKeyOnOneAction(const Settings& settings) {
    std::vector<bool> seen(256);
    for (const std::vector<int>& keys : settings.bindings) {
        for (const int key : keys) {
            if (key < 0 || key >= 256 || seen[static_cast<std::size_t>(key)]) {
                std::abort();
            }
            seen[static_cast<std::size_t>(key)] = true;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of exactly size bytes, so that any read past them is caught.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const SettingsReading reading = parseSettings(text, "calvex.conf");
    for (const std::string& diagnostic : reading.diagnostics) {
        if (diagnostic.find_first_of("\r\n") != std::string::npos) {
            std::abort();
        }
    }
    requireEachKeyOnOneAction(reading.settings);
    const SettingsReading again = parseSettings(formatSettings(reading.settings), "calvex.conf");
    if (again.settings != reading.settings || !again.diagnostics.empty()) {
        std::abort();
    }
    const KeyBindings bindings(reading.settings);
    for (int key = 0; key < 256; ++key) {
        bindings.gameKeyOf(key);
    }
    return 0;
}
