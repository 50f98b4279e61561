// Building and reading XQ archives through the library's exports, for tests.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bundle_builder.h"
#include "scratch_dir.h"
#include "tessork.h"

struct Entry {
    std::string name;
    Bytes bytes;
};

// Writes each entry as a file named after it in the working directory, bundles
// them with PackMOXI into bundlePath and seals that with PackXQ into
// archivePath. Fails the test when a packer does not answer 1.
void packArchive(const std::vector<Entry>& entries, const std::string& archivePath,
                 const std::string& bundlePath = "bundle.moxi");

// Seals bundle bytes written by the test itself (to build archives that
// PackMOXI would never write) into archivePath.
void sealBundle(const Bytes& bundle, const std::string& archivePath);

// The result of ReadXQ and, for 1, the entry's bytes (released at once).
struct ReadResult {
    int result;
    Bytes bytes;
};
ReadResult readEntry(const std::string& archivePath, const std::string& name);

// Checks that ReadXQ finds every entry in the archive at archivePath, with
// its bytes.
void expectEntriesIn(const std::string& archivePath, const std::vector<Entry>& entries);

// An archive handle of OpenXQ, closed with CloseXQ; null when OpenXQ refused.
struct CloseArchive {
    void operator()(XQArchive* archive) const;
};
using ArchiveHandle = std::unique_ptr<XQArchive, CloseArchive>;
ArchiveHandle openArchive(const std::string& archivePath);

// As readEntry, through ReadXQEntry on an open archive.
ReadResult readEntry(const XQArchive* archive, const std::string& name);
