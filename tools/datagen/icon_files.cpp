/*
 * Draws, encodes and writes the icon for one size after another, stopping at the first failure.
 */
#include "icon_files.h"

#include <fstream>
#include <string>

#include "archive_writer.h"
#include "icon_art.h"
#include "png_file.h"

void writeIconFiles(const std::filesystem::path& dir) {
    std::error_code error;
    // An error here is not checked: without the directory, the first write below fails and throws.
    std::filesystem::create_directories(dir, error);
    for (const int size : kIconSizes) {
        const std::filesystem::path path = dir / ("calvex-" + std::to_string(size) + ".png");
        const auto bytes = encodePng(drawIcon(size));
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Flushing brings write errors out before the destructor would swallow them.
        if (!out.flush()) {
            throw DataWriteError("cannot write " + path.string());
        }
    }
}
