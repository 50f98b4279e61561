// Files that have no name until they are complete (Linux's O_TMPFILE): what
// a killed writer leaves behind is nothing at all. Linux only.
#pragma once

// Opens a new file with no name for writing, in the folder at folderPath
// relative to the open folder at (or AT_FDCWD). Returns its descriptor, or
// -1 where the file system has no such files or the folder cannot take one.
int openUnnamedFile(int at, const char* folderPath);

// Gives the unnamed file open as descriptor the name path, relative to the
// open folder at (or AT_FDCWD). False with errno set when it cannot, EEXIST
// among others when the name is taken.
bool nameUnnamedFile(int descriptor, int at, const char* path);
