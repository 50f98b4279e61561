// Files a harness writes for each input, in a private folder that lives as
// long as the process.
#pragma once

#include <string>

class FuzzScratch {
  public:
    // Creates the folder under $TMPDIR, or /dev/shm (memory, so the many
    // small writes of a fuzzing run stay cheap), or /tmp.
    FuzzScratch();
    ~FuzzScratch();
    FuzzScratch(const FuzzScratch&) = delete;
    FuzzScratch& operator=(const FuzzScratch&) = delete;

    // The path of a file named name in the folder.
    std::string file(const char* name) const { return folder_ + "/" + name; }

  private:
    std::string folder_;
};
