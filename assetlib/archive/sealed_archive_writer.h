// Writing a sealed XQ archive through a StagedOutput: a placeholder header
// first, the body digested as it is written, the header last.
#pragma once

#include "assetlib/archive/bundle_plan.h"
#include "assetlib/files/staged_output.h"

// Appends the placeholder for the header to a new output.
bool beginArchive(StagedOutput& output);

// Writes the magic and the seal of digestText, the digest text of the body,
// over the placeholder.
bool writeHeader(StagedOutput& output, const char* digestText);

// Packs the inputs of plan into a sealed archive at outPath in one pass: the
// bundle is digested as it is written and never stored anywhere else. The
// archive replaces outPath only once it is complete and flushed to disk.
PackReport writeSealedArchive(const char* outPath, const BundlePlan& plan);
