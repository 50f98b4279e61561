/*
 * Runs the usage example of tessork.h on a small archive: a bitmap entry loads with its size,
 * while an entry that is not a picture and a missing one both give 0.
 */
#include <gtest/gtest.h>

#include "bmp_builder.h"
#include "in_scratch_dir.h"
#include "tessork.h"
#include "xq_archives.h"

// Defined by the usage example at the top of tessork.h, compiled as C.
extern "C" int loadPicture(const char* archivePath, const char* entryName, Image24* picture);

namespace {

class HeaderExample : public InScratchDir {};

TEST_F(HeaderExample, LoadsAPictureFromAnArchive) {
    packArchive({{"picture.bmp", makeBmp({})}, {"notes.txt", bytesOf("not a picture")}},
                "pictures.xq");
    Image24 picture{};
    ASSERT_EQ(loadPicture("pictures.xq", "picture.bmp", &picture), 1);
    // The 4 x 2 that makeBmp gives by default.
    EXPECT_EQ(picture.width, 4);
    EXPECT_EQ(picture.height, 2);
    Free24BMP(&picture);
    EXPECT_EQ(loadPicture("pictures.xq", "notes.txt", &picture), 0);
    EXPECT_EQ(loadPicture("pictures.xq", "missing", &picture), 0);
}

}  // namespace
