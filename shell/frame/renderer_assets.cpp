#include "shell/frame/renderer_assets.h"

#include <cstdint>
#include <cstring>
#include <vector>

std::array<GLuint, assets::kPictureCount> textureIds{};
SoundBlobs soundBlobs;

namespace {

// Every picture passes through here on its way to a texture: 256 x 256 RGB.
constexpr std::size_t kStagingBytes = std::size_t{256} * 256 * 3;
std::vector<std::uint8_t> stagingArea(kStagingBytes);

struct Corner {
    GLfloat s, t;
    GLfloat x, y, z;
};

// The six faces of the cube of edge 2, each showing the whole picture; the
// front face alone is a flat tile.
constexpr Corner kCubeFaces[6][4] = {
    {{0, 0, -1, -1, 1}, {1, 0, 1, -1, 1}, {1, 1, 1, 1, 1}, {0, 1, -1, 1, 1}},      // front
    {{1, 0, -1, -1, -1}, {1, 1, -1, 1, -1}, {0, 1, 1, 1, -1}, {0, 0, 1, -1, -1}},  // back
    {{0, 1, -1, 1, -1}, {0, 0, -1, 1, 1}, {1, 0, 1, 1, 1}, {1, 1, 1, 1, -1}},      // top
    {{1, 1, -1, -1, -1}, {0, 1, 1, -1, -1}, {0, 0, 1, -1, 1}, {1, 0, -1, -1, 1}},  // bottom
    {{1, 0, 1, -1, -1}, {1, 1, 1, 1, -1}, {0, 1, 1, 1, 1}, {0, 0, 1, -1, 1}},      // right
    {{0, 0, -1, -1, -1}, {1, 0, -1, -1, 1}, {1, 1, -1, 1, 1}, {0, 1, -1, 1, -1}},  // left
};

constexpr GLfloat kOutline[5][3] = {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}};

// The pixels to upload: the staging copy, or, for a picture too large for
// the staging area, the decoded pixels themselves.
const std::uint8_t* stagePixels(const Image24& image) {
    const std::size_t bytes = static_cast<std::size_t>(image.width < 0 ? 0 : image.width) *
                              static_cast<std::size_t>(image.height < 0 ? 0 : image.height) * 3;
    if (bytes > kStagingBytes) {
        return image.pixels;
    }
    if (bytes > 0) {
        std::memcpy(stagingArea.data(), image.pixels, bytes);
    }
    return stagingArea.data();
}

// The staged rows are tightly packed, whatever the width: no row padding.
void uploadTexture(std::size_t index, const Image24& image) {
    glGenTextures(1, &textureIds[index]);
    glBindTexture(GL_TEXTURE_2D, textureIds[index]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, image.width, image.height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 stagePixels(image));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

// The largest picture the game takes: no side over what a texture can hold,
// and no more pixels than a 2048 x 2048 picture, 64 times the game's
// largest. A replaced data.xq with larger pictures gets blank textures at
// once instead of a long decode.
struct PictureBounds {
    std::int32_t maxSide;
    std::uint32_t maxPixels;
};

PictureBounds pictureBounds() {
    GLint maxTextureSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSide);
    return {maxTextureSide, 2048u * 2048u};
}

bool loadPicture(const XQArchive* archive, std::size_t index, const PictureBounds& bounds) {
    Blob blob{};
    if (ReadXQEntry(archive, assets::kPictureAssets[index].name, &blob) != TESSORK_XQ_FOUND) {
        return false;
    }
    Image24 image{};
    // A picture that does not decode, or is over the bounds, is 0 x 0.
    JPEG24bitCappedXQ(&blob, &image, bounds.maxSide, bounds.maxPixels);
    uploadTexture(index, image);
    Free24BMP(&image);
    FreeXQ(&blob);
    return true;
}

Blob& blobOf(assets::Sound sound) {
    switch (sound) {
        case assets::Sound::rowsCleared:
            return soundBlobs.downSound;
        case assets::Sound::pieceTurned:
            return soundBlobs.moveSound;
        case assets::Sound::menuMoved:
            return soundBlobs.menuSound;
    }
    return soundBlobs.menuSound;
}

bool loadSound(const XQArchive* archive, const assets::SoundAsset& sound) {
    return ReadXQEntry(archive, sound.name, &blobOf(sound.sound)) == TESSORK_XQ_FOUND;
}

void emitFace(const Corner (&face)[4]) {
    for (const Corner& corner : face) {
        glTexCoord2f(corner.s, corner.t);
        glVertex3f(corner.x, corner.y, corner.z);
    }
}

// A cube's faces wind counter-clockwise seen from outside, so its faces
// turned away, always behind its others, are culled instead of drawn and
// then hidden by the depth test: the picture is the same at half the
// fragments. A flat tile is drawn from either side.
void compileTexturedList(std::size_t index) {
    const bool cube = assets::kPictureAssets[index].shape == assets::Shape::cube;
    glNewList(assets::listOfPicture(index), GL_COMPILE);
    glBindTexture(GL_TEXTURE_2D, textureIds[index]);
    if (cube) {
        glEnable(GL_CULL_FACE);
    }
    glBegin(GL_QUADS);
    for (int face = 0; face < (cube ? 6 : 1); ++face) {
        emitFace(kCubeFaces[face]);
    }
    glEnd();
    if (cube) {
        glDisable(GL_CULL_FACE);
    }
    glEndList();
}

void compileOutlineList() {
    glNewList(assets::kCellOutlineList, GL_COMPILE);
    glBegin(GL_LINE_STRIP);
    for (const GLfloat* vertex : kOutline) {
        glVertex3f(vertex[0], vertex[1], vertex[2]);
    }
    glEnd();
    glEndList();
}

}  // namespace

bool loadAssets(const XQArchive* archive) {
    const PictureBounds bounds = pictureBounds();
    for (std::size_t index = 0; index < assets::kPictureCount; ++index) {
        if (!loadPicture(archive, index, bounds)) {
            return false;
        }
    }
    for (const assets::SoundAsset& sound : assets::kSoundAssets) {
        if (!loadSound(archive, sound)) {
            return false;
        }
    }
    return true;
}

void buildDisplayLists() {
    for (std::size_t index = 0; index < assets::kPictureCount; ++index) {
        compileTexturedList(index);
    }
    compileOutlineList();
}

bool prepareRenderer(const char* archivePath) {
    XQArchive* archive = OpenXQ(archivePath);
    const bool prepared = archive != nullptr && prepareRenderer(archive);
    CloseXQ(archive);
    return prepared;
}

bool prepareRenderer(const XQArchive* archive) {
    if (!loadAssets(archive)) {
        return false;
    }
    buildDisplayLists();
    setDrawingState();
    return true;
}

void setDrawingState() {
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
}

void freeSounds() {
    FreeXQ(&soundBlobs.downSound);
    FreeXQ(&soundBlobs.moveSound);
    FreeXQ(&soundBlobs.menuSound);
}
