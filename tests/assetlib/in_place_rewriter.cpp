#include "in_place_rewriter.h"

#include <chrono>
#include <fstream>

namespace {

// Long enough for the file system's clock to move between two rewrites now
// and then, short enough that a reader of a large file meets many of them.
constexpr auto kPause = std::chrono::microseconds(200);

}  // namespace

InPlaceRewriter::InPlaceRewriter(const std::filesystem::path& path, Length length) {
    const auto middle = static_cast<std::streamoff>(std::filesystem::file_size(path) / 2);
    thread_ = std::thread([this, path, middle, length] {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        for (char byte = 'a'; !stop_; byte = byte == 'a' ? 'b' : 'a') {
            file.seekp(middle);
            file.put(byte);
            if (length == Length::Grown) {
                file.seekp(0, std::ios::end);
                file.put(byte);
            }
            file.flush();
            started_ = true;
            std::this_thread::sleep_for(kPause);
        }
    });
    while (!started_) {
        std::this_thread::yield();
    }
}

InPlaceRewriter::~InPlaceRewriter() {
    stop_ = true;
    thread_.join();
}
