// datagen: draws every picture and synthesises every sound of the game and
// packs them into data.xq.
//
//     datagen ARCHIVE STAGING_DIR
//     datagen --icons DIR
//
// writes the archive to ARCHIVE, leaving the loose files and the bundle in
// STAGING_DIR; or writes the game's icon at every size as PNG files into
// DIR. The output is the same, byte for byte, on every run. Exits with
// status 1 and a message on standard error when the game's font is missing
// or a file cannot be written.
#include <cstdio>
#include <exception>
#include <string_view>

#include "archive_writer.h"
#include "font_face.h"
#include "game_data.h"
#include "icon_files.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ARCHIVE STAGING_DIR | --icons DIR\n", argv[0]);
        return 2;
    }
    try {
        if (std::string_view(argv[1]) == "--icons") {
            writeIconFiles(argv[2]);
            return 0;
        }
        const ArchiveWriter writer(argv[2], argv[1]);
        const FontFace font(kGameFontFamily);
        writer.write(makeGameData(font));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "datagen: error: %s\n", error.what());
        return 1;
    }
    return 0;
}
