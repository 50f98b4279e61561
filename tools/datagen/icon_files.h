// Writes the icon at every size of kIconSizes as DIR/calvex-SIZE.png: the
// freedesktop icon theme's sizes, from which the Windows icon takes its own.
#pragma once

#include <filesystem>

// Makes dir if need be. Throws DataWriteError when a file cannot be written.
void writeIconFiles(const std::filesystem::path& dir);
