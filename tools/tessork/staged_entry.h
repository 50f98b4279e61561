// One extracted entry on its way to its name: written to a file of its own
// that has no name at all (unnamed_file.h) or, where the file system cannot
// do that, a hidden temporary name ".tessork-PID-N" (temporary_name.h) in the
// staging folder. Only commit gives it the entry's name, replacing what held
// that name in one step; until then, and after any failure, the old file is
// untouched, and a file that is never committed disappears.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "descriptor.h"

class StagedEntry {
  public:
    // Opens the new file in the open folder stagingFolder, which must outlive
    // the object.
    explicit StagedEntry(int stagingFolder);
    ~StagedEntry();
    StagedEntry(const StagedEntry&) = delete;
    StagedEntry& operator=(const StagedEntry&) = delete;

    // Appends bytes. After the first failure nothing more is written, and
    // commit reports it.
    void write(std::span<const std::uint8_t> bytes);

    // Renames the file to name below the open folder targetFolder, on the
    // staging folder's file system, creating the folders on the way (none of
    // them a symbolic link). Returns 0 or the errno value of the step that
    // failed (or of the earlier failure).
    int commit(int targetFolder, std::string_view name);

  private:
    enum class NameStep { CreateFile, LinkUnnamedFile };

    // Gives the file a temporary name in folder by step; false with errno
    // set when no name can be had.
    bool claimTemporaryName(int folder, NameStep step);
    bool moveInto(int folder, const std::string& leaf);
    void fail();

    int stagingFolder_;
    Descriptor file_;
    bool unnamed_ = false;
    std::string temporaryName_;  // in the staging folder, for a named file
    int error_ = 0;
};
