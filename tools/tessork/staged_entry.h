// One extracted entry on its way to its name: written to a file of its own in
// the target folder that has no name at all (O_TMPFILE) or, where the file
// system cannot do that, a hidden temporary name ".tessork-PID-N". Only
// commit gives it the entry's name, replacing what held that name; until
// then, and after any failure, the old file is untouched, and a file that is
// never committed disappears.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "descriptor.h"

class StagedEntry {
  public:
    // Opens the new file in the open folder targetFolder, which must outlive
    // the object.
    explicit StagedEntry(int targetFolder);
    ~StagedEntry();
    StagedEntry(const StagedEntry&) = delete;
    StagedEntry& operator=(const StagedEntry&) = delete;

    // Appends bytes. After the first failure nothing more is written, and
    // commit reports it.
    void write(std::span<const std::uint8_t> bytes);

    // Renames the file to name below the target folder, creating the folders
    // on the way (none of them a symbolic link). Returns 0 or the errno
    // value of the step that failed (or of the earlier failure).
    int commit(std::string_view name);

  private:
    bool claimTemporaryName(bool linkUnnamed);
    void fail();

    int targetFolder_;
    Descriptor file_;
    bool unnamed_ = false;
    std::string temporaryName_;
    int error_ = 0;
};
