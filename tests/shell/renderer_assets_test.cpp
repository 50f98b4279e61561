// Loading the game's assets from archives made for each case out of the
// built data.xq: the failures that stop the start, and the pictures that do
// not fit the usual mould.
#include "shell/renderer_assets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gl_test_window.h"
#include "picture_encoders.h"
#include "scratch_dir.h"

namespace {

const char* const kEntries[] = {
    "bk.jpg",  "t1.jpg",  "t2.jpg",   "t3.jpg",   "t4.jpg",  "t5.jpg",  "t6.jpg",
    "t7.jpg",  "d.jpg",   "j.jpg",    "l1.jpg",   "l2.jpg",  "l3.jpg",  "l4.jpg",
    "l5.jpg",  "l6.jpg",  "l7.jpg",   "a1.jpg",   "a2.jpg",  "s1.jpg",  "s2.jpg",
    "o1.jpg",  "o2.jpg",  "zp1.jpg",  "zp2.jpg",  "zp3.jpg", "zp4.jpg", "zp5.jpg",
    "zp6.jpg", "ss1.jpg", "down.wav", "move.wav", "s.wav",
};

Bytes entryOf(const std::string& name) {
    Blob blob{};
    EXPECT_EQ(ReadXQ(CALVEX_DATA_ARCHIVE, name.c_str(), &blob), TESSORK_XQ_FOUND) << name;
    Bytes bytes(blob.data, blob.data + blob.size);
    FreeXQ(&blob);
    return bytes;
}

// A data.xq in a scratch folder, made the game's way, which the test then
// runs in; the game's folder is restored at the end.
class AssetArchive : public ::testing::Test {
  protected:
    void SetUp() override { previous_ = std::filesystem::current_path(); }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        textureIds.fill(0);
        freeSounds();
        soundBlobs = SoundBlobs{};
    }

    // The built entries, with some replaced or left out.
    void packArchive(const std::vector<std::pair<std::string, Bytes>>& replaced,
                     const std::string& leftOut = "") {
        std::filesystem::current_path(scratch_.path());
        std::string names;
        int count = 0;
        for (const char* entry : kEntries) {
            if (entry == leftOut) {
                continue;
            }
            Bytes bytes = entryOf(entry);
            for (const auto& [name, replacement] : replaced) {
                if (name == entry) {
                    bytes = replacement;
                }
            }
            writeFile(entry, bytes);
            names += (count++ == 0 ? "" : "|") + std::string(entry);
        }
        ASSERT_EQ(PackMOXI("bundle", names.c_str(), count), TESSORK_PACK_DONE);
        ASSERT_EQ(PackXQ("data.xq", "bundle"), TESSORK_PACK_DONE);
    }

    static GLint textureWidth(int index) {
        glBindTexture(GL_TEXTURE_2D, textureIds[static_cast<std::size_t>(index)]);
        GLint width = -1;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        return width;
    }

    static bool listExists(GLuint list) { return glIsList(list) == GL_TRUE; }

  private:
    std::filesystem::path previous_;
    ScratchDir scratch_;
};

TEST_F(AssetArchive, APictureLargerThanTheStagingAreaIsUploadedWhole) {
    const SamplePicture big = gradientPicture(512, 512, 3);
    packArchive({{"bk.jpg", encodeJpeg(big, JpegRecipe{})}});
    ASSERT_TRUE(prepareRenderer("data.xq"));
    EXPECT_EQ(textureWidth(0), 512);
    EXPECT_EQ(textureWidth(1), 128);
}

TEST_F(AssetArchive, APictureThatDoesNotDecodeBecomesAnEmptyTexture) {
    packArchive({{"t3.jpg", bytesOf("no picture at all")}});
    ASSERT_TRUE(prepareRenderer("data.xq"));
    EXPECT_EQ(textureWidth(3), 0);
    EXPECT_EQ(textureWidth(4), 128) << "loading goes on after it";
}

TEST_F(AssetArchive, AMissingSoundStopsTheStartAfterEveryPicture) {
    glDeleteLists(1, 31);
    packArchive({}, "s.wav");
    EXPECT_FALSE(prepareRenderer("data.xq"));
    for (int index = 0; index < kPictureCount; ++index) {
        EXPECT_NE(textureIds[static_cast<std::size_t>(index)], 0u) << index;
    }
    EXPECT_NE(soundBlobs.downSound.data, nullptr);
    EXPECT_NE(soundBlobs.moveSound.data, nullptr);
    EXPECT_EQ(soundBlobs.menuSound.data, nullptr);
    EXPECT_FALSE(listExists(1));
    EXPECT_FALSE(listExists(31));
}

TEST_F(AssetArchive, AMissingWallPictureStopsTheStartAtOnce) {
    packArchive({}, "bk.jpg");
    EXPECT_FALSE(prepareRenderer("data.xq"));
    EXPECT_EQ(textureIds[0], 0u);
    EXPECT_EQ(textureIds[1], 0u);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new GlTestWindow);
    return RUN_ALL_TESTS();
}
