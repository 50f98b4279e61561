/*
 * Does the part of the file work that is the same on each system: message texts, making folders,
 * the waiting loop of the lock, the staged replacement and the search for a free name. The lock
 * opens its file first, then repeats the system's single try until it succeeds, fails or runs out
 * of patience. A replacement is filled by write and takes effect at commit.
 */
#include "shell/profile/profile_files.h"

#include <algorithm>
#include <system_error>
#include <thread>

namespace {

// The names tried for a damaged file before giving up: more than anyone
// keeps, few enough to try in a moment.
constexpr int kAsideNames = 1000;

// The longest pause between two tries of a lock held by another process.
constexpr std::chrono::milliseconds kLongestLockPause{50};

// Whole seconds with at most one decimal, cut and not rounded: 1500 ms gives "1.5", 2000 ms gives
// "2" and 1290 ms gives "1.2".
std::string secondsText(std::chrono::milliseconds time) {
    const auto tenths = time.count() / 100;
    return std::to_string(tenths / 10) +
           (tenths % 10 == 0 ? "" : "." + std::to_string(tenths % 10));
}

std::filesystem::path numberedName(const std::filesystem::path& aside, int number) {
    std::filesystem::path name = aside;
    if (number > 1) {
        name += "." + std::to_string(number);
    }
    return name;
}

}  // namespace

std::string displayPath(const std::filesystem::path& path) {
    // In C++20 u8string yields char8_t text, which does not convert to std::string, so its bytes
    // are copied over.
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

bool makeFolderOf(const std::filesystem::path& file, std::string& cause) {
    const std::filesystem::path folder = file.parent_path();
    std::error_code error;
    // A bare file name has no parent and lies in the current folder, so there is nothing to make.
    if (folder.empty() || std::filesystem::is_directory(folder, error)) {
        return true;
    }
    std::filesystem::create_directories(folder, error);
    // create_directories also returns false when the folder is already there, so the error code
    // decides and not the return value.
    if (error) {
        cause = error.message() + " (" + displayPath(folder) + ")";
        return false;
    }
    return true;
}

// Tries without waiting, pausing a little longer each time, so that a lock
// let go soon is taken soon and one held for good costs only the patience.
ExclusiveFileLock::ExclusiveFileLock(const std::filesystem::path& lockFile,
                                     std::chrono::milliseconds patience) {
    if (!open(lockFile)) {
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::chrono::milliseconds pause{1};
    while (true) {
        const Attempt attempt = tryLock(lockFile);
        if (attempt == Attempt::Locked) {
            held_ = true;
            return;
        }
        if (attempt == Attempt::Failed) {
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        // The deadline is looked at after a try, so even a patience of zero gets one attempt.
        if (now >= deadline) {
            cause_ = "another process has held the lock " + displayPath(lockFile) + " for " +
                     secondsText(patience) + " seconds";
            return;
        }
        // The sleep is cut to the time left, so that a last try falls at about the deadline. The
        // pauses run 1, 2, 4, 8, 16, 32 and then 50 ms.
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, kLongestLockPause);
    }
}

ExclusiveFileLock::~ExclusiveFileLock() {
    // Needed for a lock that was not taken too, since open may refuse a file after storing its
    // handle.
    close();
}

FileReplacement::FileReplacement(const std::filesystem::path& file)
    : file_(file), output_(file.c_str()) {}

bool FileReplacement::write(std::string_view contents) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(contents.data());
    return output_.isOpen() && output_.append({bytes, contents.size()});
}

bool FileReplacement::commit() {
    return output_.commit();
}

std::filesystem::path FileReplacement::replaced() const {
    return output_.destination();
}

std::string FileReplacement::where() const {
    const std::filesystem::path target = replaced();
    if (target == file_) {
        return displayPath(file_);
    }
    return displayPath(file_) + ", a link to " + displayPath(target);
}

std::string FileReplacement::cause() const {
    return std::system_category().message(output_.systemError());
}

std::optional<std::filesystem::path> moveAsideUnderFreeName(const std::filesystem::path& file,
                                                            const std::filesystem::path& aside,
                                                            std::string& cause) {
    for (int number = 1; number <= kAsideNames; ++number) {
        const std::filesystem::path name = numberedName(aside, number);
        // The move itself reports a taken name, which sends the loop on to the next number.
        const MoveResult result = moveWithoutReplacing(file, name, cause);
        if (result == MoveResult::Moved) {
            return name;
        }
        if (result == MoveResult::Failed) {
            return std::nullopt;
        }
    }
    cause = "every name from " + displayPath(aside) + " to " +
            displayPath(numberedName(aside, kAsideNames)) + " is taken";
    return std::nullopt;
}
