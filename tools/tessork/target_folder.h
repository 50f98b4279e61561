// The folder that extract writes below. When it exists it is opened at once.
// When it does not, the deepest folder on its path that exists stands in for
// it while the archive is read: the entries are staged there, on the file
// system the new folder will be on, and the folder itself is made only once
// the archive has matched its seal, so that an invalid archive leaves no
// folder behind.
#pragma once

#include <string>
#include <vector>

#include "descriptor.h"

class TargetFolder {
  public:
    explicit TargetFolder(const char* path);

    // 0 when the folder, or the deepest one above it that exists, is open;
    // otherwise the errno value of the open that failed (ENOTDIR when a file
    // stands on the path, EACCES for a folder that cannot be searched).
    int openError() const { return openError_; }

    // Where entries are staged until the folder exists.
    int stagingFolder() const { return staging_.get(); }

    // Makes the folder, and the missing ones above it, as mkdir -p does.
    // Returns 0 or the errno value of the step that failed.
    int create();

    // The folder itself, once it exists.
    int folder() const { return made_.isOpen() ? made_.get() : staging_.get(); }

  private:
    Descriptor staging_;
    std::vector<std::string> missing_;  // the components below staging_
    Descriptor made_;
    int openError_ = 0;
};
