/*
 * Moves the process into the scratch folder, and back before scratch_ is destroyed.
 */
#include "in_scratch_dir.h"

InScratchDir::InScratchDir() : previousWorkingDir_(std::filesystem::current_path()) {
    std::filesystem::current_path(scratch_.path());
}

InScratchDir::~InScratchDir() {
    std::filesystem::current_path(previousWorkingDir_);
}
