// A file rewritten in place, at the same length, over and over by a thread of
// its own for as long as the object lives: the input of a reader that is not
// alone with it.
#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

class InPlaceRewriter {
  public:
    // Starts rewriting the middle byte of the file at path, and returns once
    // it has been rewritten a first time.
    explicit InPlaceRewriter(const std::filesystem::path& path);
    ~InPlaceRewriter();
    InPlaceRewriter(const InPlaceRewriter&) = delete;
    InPlaceRewriter& operator=(const InPlaceRewriter&) = delete;

  private:
    std::atomic<bool> started_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};
