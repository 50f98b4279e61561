#include "shell/profile/profile_files.h"

std::string displayPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::string whyNotRead(const FileContents& contents) {
    switch (contents.result) {
        case FileReadResult::TooLarge:
            return "larger than 1 MiB";
        case FileReadResult::NotRegular:
            return "not a regular file";
        default:
            return "cannot be read (" + contents.cause + ")";
    }
}
