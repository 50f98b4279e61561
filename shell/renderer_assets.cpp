#include "shell/renderer_assets.h"

#include <cstdint>
#include <cstring>
#include <vector>

std::array<GLuint, kPictureCount> textureIds{};
SoundBlobs soundBlobs;

namespace {

// In texture order; display list = index + 1.
constexpr const char* kPictureNames[kPictureCount] = {
    "bk.jpg",  "t1.jpg",  "t2.jpg",  "t3.jpg",  "t4.jpg",  "t5.jpg",  "t6.jpg", "t7.jpg",
    "d.jpg",   "j.jpg",   "l1.jpg",  "l2.jpg",  "l3.jpg",  "l4.jpg",  "l5.jpg", "l6.jpg",
    "l7.jpg",  "a1.jpg",  "a2.jpg",  "s1.jpg",  "s2.jpg",  "o1.jpg",  "o2.jpg", "zp1.jpg",
    "zp2.jpg", "zp3.jpg", "zp4.jpg", "zp5.jpg", "zp6.jpg", "ss1.jpg",
};

constexpr int kCubeCount = 18;

// Every picture passes through here on its way to a texture: 256 x 256 RGB.
constexpr std::size_t kStagingBytes = 256 * 256 * 3;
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

void uploadTexture(int index, const Image24& image) {
    glGenTextures(1, &textureIds[static_cast<std::size_t>(index)]);
    glBindTexture(GL_TEXTURE_2D, textureIds[static_cast<std::size_t>(index)]);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, image.width, image.height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 stagePixels(image));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

bool loadPicture(const char* archivePath, int index) {
    Blob blob{};
    if (ReadXQ(archivePath, kPictureNames[index], &blob) != TESSORK_XQ_FOUND) {
        return false;
    }
    Image24 image{};
    JPEG24bitXQ(&blob, &image);  // a picture that does not decode is 0 x 0
    uploadTexture(index, image);
    Free24BMP(&image);
    FreeXQ(&blob);
    return true;
}

bool loadSound(const char* archivePath, const char* name, Blob& blob) {
    return ReadXQ(archivePath, name, &blob) == TESSORK_XQ_FOUND;
}

void emitFace(const Corner (&face)[4]) {
    for (const Corner& corner : face) {
        glTexCoord2f(corner.s, corner.t);
        glVertex3f(corner.x, corner.y, corner.z);
    }
}

void compileTexturedList(int index, int faceCount) {
    glNewList(static_cast<GLuint>(index + 1), GL_COMPILE);
    glBindTexture(GL_TEXTURE_2D, textureIds[static_cast<std::size_t>(index)]);
    glBegin(GL_QUADS);
    for (int face = 0; face < faceCount; ++face) {
        emitFace(kCubeFaces[face]);
    }
    glEnd();
    glEndList();
}

void compileOutlineList() {
    glNewList(kCellOutlineList, GL_COMPILE);
    glBegin(GL_LINE_STRIP);
    for (const GLfloat* vertex : kOutline) {
        glVertex3f(vertex[0], vertex[1], vertex[2]);
    }
    glEnd();
    glEndList();
}

}  // namespace

bool loadAssets(const char* archivePath) {
    for (int index = 0; index < kPictureCount; ++index) {
        if (!loadPicture(archivePath, index)) {
            return false;
        }
    }
    return loadSound(archivePath, "down.wav", soundBlobs.downSound) &&
           loadSound(archivePath, "move.wav", soundBlobs.moveSound) &&
           loadSound(archivePath, "s.wav", soundBlobs.menuSound);
}

void buildDisplayLists() {
    for (int index = 0; index < kPictureCount; ++index) {
        compileTexturedList(index, index < kCubeCount ? 6 : 1);
    }
    compileOutlineList();
}

bool prepareRenderer(const char* archivePath) {
    if (!loadAssets(archivePath)) {
        return false;
    }
    buildDisplayLists();
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    return true;
}

void freeSounds() {
    FreeXQ(&soundBlobs.downSound);
    FreeXQ(&soundBlobs.moveSound);
    FreeXQ(&soundBlobs.menuSound);
}
