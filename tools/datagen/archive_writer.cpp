/*
 * Stages each entry as a loose file, packs those files into a bundle, then packs the bundle into
 * the archive, so every step reads what the one before it left on disk. The constructor settles
 * the paths and checks the directories before write can run. Bundling switches the working
 * directory of the whole process for a while, so other threads must not rely on relative paths
 * during write.
 */
#include "archive_writer.h"

#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>

#include "tessork.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kBundleName = "data.moxi";

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the test below also catches a write that fails only at the
    // flush, as well as a failed open.
    out.close();
    if (!out) {
        const std::string cause = std::generic_category().message(errno);
        throw DataWriteError("cannot write " + path.string() + ": " + cause);
    }
}

// Keeps the order of the entries and puts a bar only between names: "a" and "b" give "a|b", and no
// entries give an empty string.
std::string joinedNames(const std::vector<DataEntry>& entries) {
    std::string names;
    for (const DataEntry& entry : entries) {
        if (!names.empty()) {
            names += '|';
        }
        names += entry.name;
    }
    return names;
}

// Makes dir the working directory for as long as it lives.
class WorkingDirectory {
  public:
    explicit WorkingDirectory(const fs::path& dir) : previous_(fs::current_path()) {
        fs::current_path(dir);
    }
    ~WorkingDirectory() {
        // The overload with an error code does not throw; an exception leaving a destructor would
        // end the program.
        std::error_code ignored;
        fs::current_path(previous_, ignored);
    }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

  private:
    fs::path previous_;
};

void bundle(const std::vector<DataEntry>& entries, const fs::path& stagingDir) {
    // The bundle's name and the entries' names are all relative, so this must stand before
    // PackMOXI and live until it returns.
    const WorkingDirectory inStaging(stagingDir);
    const int result = PackMOXI(kBundleName, joinedNames(entries).c_str(),
                                static_cast<std::int32_t>(entries.size()));
    if (result != TESSORK_PACK_DONE) {
        throw DataWriteError("PackMOXI could not bundle the entries in " + stagingDir.string() +
                             " (result " + std::to_string(result) + ")");
    }
}

void seal(const fs::path& bundlePath, const fs::path& archivePath) {
    const int result = PackXQ(archivePath.c_str(), bundlePath.c_str());
    if (result != TESSORK_PACK_DONE) {
        throw DataWriteError("PackXQ could not write " + archivePath.string() + " (result " +
                             std::to_string(result) + ")");
    }
}

}  // namespace

// Both paths are made absolute here, so a later change of working directory cannot shift them.
ArchiveWriter::ArchiveWriter(const fs::path& stagingDir, const fs::path& archivePath)
    : stagingDir_(fs::absolute(stagingDir)), archivePath_(fs::absolute(archivePath)) {
    std::error_code error;
    fs::create_directories(stagingDir_, error);
    if (error || !fs::is_directory(stagingDir_)) {
        throw DataWriteError("cannot create the directory " + stagingDir_.string() + ": " +
                             (error ? error.message() : "a file is in the way"));
    }
    const fs::path archiveDir = archivePath_.parent_path();
    if (!fs::is_directory(archiveDir)) {
        throw DataWriteError("cannot write " + archivePath_.string() + ": no directory " +
                             archiveDir.string());
    }
}

void ArchiveWriter::write(const std::vector<DataEntry>& entries) const {
    for (const DataEntry& entry : entries) {
        writeFile(stagingDir_ / entry.name, entry.bytes);
    }
    bundle(entries, stagingDir_);
    seal(stagingDir_ / kBundleName, archivePath_);
}
