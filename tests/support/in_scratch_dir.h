// A test fixture that works inside a scratch folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "scratch_dir.h"

// Runs each test inside its own scratch folder, since the packers take entry
// names as paths relative to the working directory.
class InScratchDir : public testing::Test {
  protected:
    InScratchDir();
    ~InScratchDir() override;

    const std::filesystem::path& scratch() const { return scratch_.path(); }

  private:
    std::filesystem::path previousWorkingDir_;
    ScratchDir scratch_;
};
