// Whether a file is a valid XQ archive, asked of the library.
#pragma once

// True when ReadXQ accepts the archive at path: it opens, is an XQ archive,
// matches its seal and its directory fits the file.
bool isValidArchive(const char* path);

// Reports on standard error that path is no valid archive.
void reportInvalidArchive(const char* path);
