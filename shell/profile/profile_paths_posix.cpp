/*
 * Builds each path from a base folder: the XDG variable if absolute, else the default under the
 * home folder. A base that cannot be found stays empty through each step, so the caller gets an
 * empty path and not a relative one.
 */
#include "shell/profile/profile_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace {

bool isAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

// $HOME, else the home folder of the user's account.
std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); isAbsolute(home)) {
        return home;
    }
    std::vector<char> buffer(16384);
    passwd account{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no account entry, and then leaves found null.
    // The folder's text lies in buffer, so it is copied into the path before returning.
    if (::getpwuid_r(::getuid(), &account, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && isAbsolute(found->pw_dir)) {
        return found->pw_dir;
    }
    return {};
}

// The base folder an XDG variable names, else its default under the home
// folder.
std::filesystem::path baseFolder(const char* variable, const char* underHome) {
    if (const char* base = std::getenv(variable); isAbsolute(base)) {
        return base;
    }
    const std::filesystem::path home = homeFolder();
    return home.empty() ? home : home / underHome;
}

std::filesystem::path fileIn(const std::filesystem::path& base, const char* name) {
    return base.empty() ? base : base / "calvex" / name;
}

}  // namespace

std::filesystem::path settingsFilePath() {
    return fileIn(baseFolder("XDG_CONFIG_HOME", ".config"), "calvex.conf");
}

std::filesystem::path recordsFilePath() {
    return fileIn(baseFolder("XDG_DATA_HOME", ".local/share"), "records.tsv");
}
