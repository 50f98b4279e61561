// Loading the game's assets from archives made for each case out of the
// built data.xq: the failures that stop the start, the textures and lists
// made of every entry of the asset table, and the pictures that do not fit
// the usual mould.
#include "shell/frame/renderer_assets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gl_test_window.h"
#include "picture_encoders.h"
#include "scratch_dir.h"

namespace {

using assets::kCellOutlineList;
using assets::kPictureAssets;
using assets::kPictureCount;
using assets::kSoundAssets;

Bytes entryOf(const std::string& name) {
    Blob blob{};
    EXPECT_EQ(ReadXQ(CALVEX_DATA_ARCHIVE, name.c_str(), &blob), TESSORK_XQ_FOUND) << name;
    Bytes bytes(blob.data, blob.data + blob.size);
    FreeXQ(&blob);
    return bytes;
}

// Every entry the game reads, in the order it reads them.
std::vector<std::string> gameEntryNames() {
    std::vector<std::string> names;
    names.reserve(kPictureAssets.size() + kSoundAssets.size());
    for (const assets::PictureAsset& picture : kPictureAssets) {
        names.emplace_back(picture.name);
    }
    for (const assets::SoundAsset& sound : kSoundAssets) {
        names.emplace_back(sound.name);
    }
    return names;
}

// The RGB rows of a picture decoded the game's way, bottom row first.
Bytes decodedPixels(const Bytes& encoded) {
    const Blob blob{const_cast<std::uint8_t*>(encoded.data()),
                    static_cast<std::uint32_t>(encoded.size())};
    Image24 image{};
    JPEG24bitXQ(&blob, &image);
    const std::size_t size = static_cast<std::size_t>(image.width) * image.height * 3;
    Bytes pixels(image.pixels, image.pixels + size);
    Free24BMP(&image);
    return pixels;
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
        for (const std::string& entry : gameEntryNames()) {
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
            names += (count++ == 0 ? "" : "|") + entry;
        }
        ASSERT_EQ(PackMOXI("bundle", names.c_str(), count), TESSORK_PACK_DONE);
        ASSERT_EQ(PackXQ("data.xq", "bundle"), TESSORK_PACK_DONE);
    }

    static GLint textureLevelParameter(std::size_t index, GLenum parameter) {
        glBindTexture(GL_TEXTURE_2D, textureIds[index]);
        GLint value = -1;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, parameter, &value);
        return value;
    }
    static GLint textureWidth(std::size_t index) {
        return textureLevelParameter(index, GL_TEXTURE_WIDTH);
    }

    // The texture's level 0 as tightly packed RGB rows, the first row first.
    static Bytes texturePixels(std::size_t index) {
        const GLint width = textureWidth(index);
        const GLint height = textureLevelParameter(index, GL_TEXTURE_HEIGHT);
        Bytes pixels(static_cast<std::size_t>(width) * height * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    static bool listExists(GLuint list) { return glIsList(list) == GL_TRUE; }

  private:
    std::filesystem::path previous_;
    ScratchDir scratch_;
};

TEST_F(AssetArchive, EveryPictureBecomesATextureOfItsSide) {
    packArchive({});
    ASSERT_TRUE(prepareRenderer("data.xq"));
    for (std::size_t index = 0; index < kPictureCount; ++index) {
        EXPECT_EQ(textureWidth(index), kPictureAssets[index].side) << kPictureAssets[index].name;
        EXPECT_EQ(textureLevelParameter(index, GL_TEXTURE_HEIGHT), kPictureAssets[index].side)
            << kPictureAssets[index].name;
    }
}

// The polygons that the drawing gives, ten units in front of the eye.
template <typename Drawing>
GLint polygonsDrawnBy(Drawing draw) {
    std::vector<GLfloat> buffer(4096);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -10.0f);
    draw();
    const GLint used = glRenderMode(GL_RENDER);
    GLint polygons = 0;
    for (GLint at = 0; at < used;) {
        const auto token = static_cast<GLint>(buffer[static_cast<std::size_t>(at++)]);
        if (token == GL_POLYGON_TOKEN) {
            ++polygons;
            at += 3 * static_cast<GLint>(buffer[static_cast<std::size_t>(at)]) + 1;
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            at += 6;
        }
    }
    glLoadIdentity();
    return polygons;
}

// The faces that calling the list draws, the list turned by `pitch` degrees
// about the horizontal and then `yaw` about the vertical: the renderer may
// split each quad.
GLint facesDrawnBy(GLuint list, GLfloat pitch = 0, GLfloat yaw = 0) {
    const GLint perQuad = polygonsDrawnBy([] {
        glBegin(GL_QUADS);
        glVertex3f(-1, -1, 1);
        glVertex3f(1, -1, 1);
        glVertex3f(1, 1, 1);
        glVertex3f(-1, 1, 1);
        glEnd();
    });
    return polygonsDrawnBy([list, pitch, yaw] {
               glRotatef(pitch, 1, 0, 0);
               glRotatef(yaw, 0, 1, 0);
               glCallList(list);
           }) /
           perQuad;
}

// A cube draws only the faces turned to the eye, three seen from a corner
// and the other three from the opposite corner; a flat tile is drawn from
// either side, as the turning scene shows it.
TEST(DisplayLists, EachPictureIsACubeOrAFlatTileAsTheTableSays) {
    buildDisplayLists();
    for (std::size_t index = 0; index < kPictureCount; ++index) {
        SCOPED_TRACE(kPictureAssets[index].name);
        const GLuint list = assets::listOfPicture(index);
        if (kPictureAssets[index].shape == assets::Shape::cube) {
            EXPECT_EQ(facesDrawnBy(list), 1) << "straight on, the front face alone";
            EXPECT_EQ(facesDrawnBy(list, 30, 45), 3) << "from a corner";
            EXPECT_EQ(facesDrawnBy(list, -30, 225), 3) << "from the opposite corner";
        } else {
            EXPECT_EQ(facesDrawnBy(list), 1) << "from the front";
            EXPECT_EQ(facesDrawnBy(list, 0, 180), 1) << "from behind";
        }
    }
    EXPECT_EQ(facesDrawnBy(kCellOutlineList), 0) << "the outline is lines only";
}

TEST_F(AssetArchive, APictureLargerThanTheStagingAreaIsUploadedWhole) {
    const SamplePicture big = gradientPicture(512, 512, 3);
    packArchive({{kPictureAssets[0].name, encodeJpeg(big, JpegRecipe{})}});
    ASSERT_TRUE(prepareRenderer("data.xq"));
    EXPECT_EQ(textureWidth(0), 512);
    EXPECT_EQ(textureWidth(1), kPictureAssets[1].side);
}

// Rows of width x 3 bytes that are no multiple of 4 reach the texture as
// they are, neither sheared nor read past their end.
class OddWidthPicture : public AssetArchive,
                        public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(OddWidthPicture, ReachesTheTexturePixelForPixel) {
    const auto [width, height] = GetParam();
    const Bytes png = encodePng(gradientPicture(width, height, 3), PngRecipe{});
    packArchive({{kPictureAssets[0].name, png}});
    ASSERT_TRUE(prepareRenderer("data.xq"));
    ASSERT_EQ(textureWidth(0), width);
    EXPECT_TRUE(texturePixels(0) == decodedPixels(png));
}

// 1001 x 71 is too large for the staging area and is uploaded from the
// decoded pixels themselves.
INSTANTIATE_TEST_SUITE_P(Sizes, OddWidthPicture,
                         ::testing::Values(std::pair{3, 5}, std::pair{130, 3}, std::pair{1001, 7},
                                           std::pair{1001, 71}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& tested) {
                             return std::to_string(tested.param.first) + "x" +
                                    std::to_string(tested.param.second);
                         });

TEST_F(AssetArchive, APictureThatDoesNotDecodeBecomesAnEmptyTexture) {
    const std::size_t broken = 3;
    packArchive({{kPictureAssets[broken].name, bytesOf("no picture at all")}});
    ASSERT_TRUE(prepareRenderer("data.xq"));
    EXPECT_EQ(textureWidth(broken), 0);
    EXPECT_EQ(textureWidth(broken + 1), kPictureAssets[broken + 1].side)
        << "loading goes on after it";
}

// A 41-byte GIF whose screen would take 1 GiB, and a picture of a few more
// pixels than the game takes, though a texture could hold it: both are
// refused before they are decoded, and the start goes on with blank textures.
TEST_F(AssetArchive, PicturesBeyondTheGamesBoundsBecomeEmptyTextures) {
    GLint maxTextureSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSide);
    ASSERT_GT(maxTextureSide, 2049);
    packArchive({{kPictureAssets[1].name, gifWithScreen(18918, 18918)},
                 {kPictureAssets[2].name, encodePng(gradientPicture(2049, 2048, 3), PngRecipe{})}});
    ASSERT_TRUE(prepareRenderer("data.xq"));
    EXPECT_EQ(textureWidth(1), 0);
    EXPECT_EQ(textureWidth(2), 0);
    EXPECT_EQ(textureWidth(3), kPictureAssets[3].side);
}

TEST_F(AssetArchive, AMissingSoundStopsTheStartAfterEveryPicture) {
    glDeleteLists(assets::listOfPicture(0), assets::kLastList);
    packArchive({}, kSoundAssets.back().name);
    EXPECT_FALSE(prepareRenderer("data.xq"));
    for (std::size_t index = 0; index < kPictureCount; ++index) {
        EXPECT_NE(textureIds[index], 0u) << kPictureAssets[index].name;
    }
    EXPECT_NE(soundBlobs.downSound.data, nullptr);
    EXPECT_NE(soundBlobs.moveSound.data, nullptr);
    EXPECT_EQ(soundBlobs.menuSound.data, nullptr);
    EXPECT_FALSE(listExists(assets::listOfPicture(0)));
    EXPECT_FALSE(listExists(kCellOutlineList));
    EXPECT_FALSE(listExists(assets::kLastList));
}

TEST_F(AssetArchive, AMissingWallPictureStopsTheStartAtOnce) {
    packArchive({}, kPictureAssets[0].name);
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
