// The large files of the Tessork benchmarks, made by the benchmark itself in
// a temporary folder that is removed when the program ends.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

inline constexpr std::size_t kMebibyte = std::size_t{1} << 20;

// The path of a file of the given length in the benchmark folder, filled with
// pseudo-random bytes; made at the first request, reused afterwards.
const std::string& randomFile(const std::string& name, std::size_t length);

// The path name would have in the benchmark folder.
std::string benchPath(const std::string& name);

// Works inside the benchmark folder while it lives, since the packers take
// entry names as paths relative to the working directory.
class InBenchFolder {
  public:
    InBenchFolder();
    ~InBenchFolder();
    InBenchFolder(const InBenchFolder&) = delete;
    InBenchFolder& operator=(const InBenchFolder&) = delete;

  private:
    std::filesystem::path previous_;
};
