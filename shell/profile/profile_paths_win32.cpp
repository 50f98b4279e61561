/*
 * Builds both paths from APPDATA, read afresh at each call; an unset or relative value gives an
 * empty path, so no file lands in the current folder.
 */
#include "shell/profile/profile_paths.h"

#include <cstdlib>

namespace {

std::filesystem::path fileInAppData(const wchar_t* name) {
    const wchar_t* appData = ::_wgetenv(L"APPDATA");
    if (appData == nullptr) {
        return {};
    }
    const std::filesystem::path base = appData;
    return base.is_absolute() ? base / L"Calvex" / name : std::filesystem::path{};
}

}  // namespace

std::filesystem::path settingsFilePath() {
    return fileInAppData(L"calvex.conf");
}

std::filesystem::path recordsFilePath() {
    return fileInAppData(L"records.tsv");
}
