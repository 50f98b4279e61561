// Writing a planned bundle, the part of an archive after its header: the
// entry count, the directory and the stored form of every input.
#pragma once

#include <cstdint>
#include <span>

#include "assetlib/archive/bundle_plan.h"
#include "assetlib/digest/md5.h"
#include "assetlib/files/staged_output.h"

// Where the bundle's bytes go: appended to an output and, when a digest is
// given, digested on the way, so that a seal covers exactly what was written.
class BundleSink {
  public:
    BundleSink(StagedOutput& output, Md5* digest) : output_(output), digest_(digest) {}

    bool append(std::span<const std::uint8_t> bytes);

  private:
    StagedOutput& output_;
    Md5* digest_;
};

// Writes the bundle of plan into sink. Every input must still have the size
// planned for it, be readable to its end and not change while it is read.
PackReport writeBundle(BundleSink& sink, const BundlePlan& plan);
