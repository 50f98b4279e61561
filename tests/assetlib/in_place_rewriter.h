// A file rewritten in place over and over by a thread of its own for as
// long as the object lives: the input of a reader that is not alone with it.
#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

class InPlaceRewriter {
  public:
    // What each rewrite does to the file's length. Kept: a rewrite of the
    // same length, which a reader tells from the file's times only, and so
    // only when the file system's clock has moved since the last one. Grown:
    // each rewrite also adds a byte at the end, which any reader that
    // compares lengths sees, whatever the clock.
    enum class Length { Kept, Grown };

    // Starts rewriting the middle byte of the file at path, and returns once
    // it has been rewritten a first time.
    explicit InPlaceRewriter(const std::filesystem::path& path, Length length = Length::Kept);
    ~InPlaceRewriter();
    InPlaceRewriter(const InPlaceRewriter&) = delete;
    InPlaceRewriter& operator=(const InPlaceRewriter&) = delete;

  private:
    std::atomic<bool> started_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};
