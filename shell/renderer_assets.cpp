/*
 * Loads the game's pictures and sounds from an archive and prepares OpenGL to draw them. Each
 * picture is read, decoded, staged and uploaded as a texture, and its display list then binds that
 * texture and draws a tile or a cube. The lists store the texture names, so loadAssets must run
 * before buildDisplayLists, as prepareRenderer does, with a GL context current. Sounds stay in
 * memory as raw blobs in soundBlobs until freeSounds.
 */
#include "shell/renderer_assets.h"

#include <cstdint>
#include <cstring>
#include <vector>

std::array<GLuint, assets::kPictureCount> textureIds{};
SoundBlobs soundBlobs;

namespace {

// Every picture passes through here on its way to a texture: 256 x 256 RGB.
constexpr std::size_t kStagingBytes = 256 * 256 * 3;
// Holds 196,608 bytes and is reused by each picture, so its content is good only until the next
// one is staged.
std::vector<std::uint8_t> stagingArea(kStagingBytes);

// The texture coordinates, then the position of one corner.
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

// The first point is repeated at the end because a line strip does not close itself. All lie at z
// = 1, in the plane of the front face.
constexpr GLfloat kOutline[5][3] = {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}};

// The pixels to upload: the staging copy, or, for a picture too large for
// the staging area, the decoded pixels themselves.
const std::uint8_t* stagePixels(const Image24& image) {
    // A negative size counts as 0, as the cast to an unsigned type would make it huge. A 256 x 256
    // picture just fits the staging area; one of 512 x 256 needs 393,216 bytes and is uploaded
    // from its own pixels.
    const std::size_t bytes = static_cast<std::size_t>(image.width < 0 ? 0 : image.width) *
                              static_cast<std::size_t>(image.height < 0 ? 0 : image.height) * 3;
    if (bytes > kStagingBytes) {
        return image.pixels;
    }
    // memcpy needs a valid source pointer even for zero bytes, which a picture without pixels may
    // not have.
    if (bytes > 0) {
        std::memcpy(stagingArea.data(), image.pixels, bytes);
    }
    return stagingArea.data();
}

// The staged rows are tightly packed, whatever the width: no row padding.
void uploadTexture(std::size_t index, const Image24& image) {
    glGenTextures(1, &textureIds[index]);
    glBindTexture(GL_TEXTURE_2D, textureIds[index]);
    // By default OpenGL expects rows to start at multiples of 4 bytes: a row 5 pixels wide takes
    // 15 bytes, and it would read on from byte 16, slanting the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, image.width, image.height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 stagePixels(image));
    // The default minifying filter needs mipmaps; none are uploaded, so without this line the
    // texture would be incomplete and not be applied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

bool loadPicture(const char* archivePath, std::size_t index) {
    Blob blob{};
    if (ReadXQ(archivePath, assets::kPictureAssets[index].name, &blob) != TESSORK_XQ_FOUND) {
        return false;
    }
    Image24 image{};
    // Such a picture does not fail the load: it is uploaded empty, and true is returned. Only an
    // entry not found in the archive gives false.
    JPEG24bitXQ(&blob, &image);  // a picture that does not decode is 0 x 0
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
    // Reached only by a value outside the enum; the function returns a reference, so it must name
    // some blob.
    return soundBlobs.menuSound;
}

bool loadSound(const char* archivePath, const assets::SoundAsset& sound) {
    return ReadXQ(archivePath, sound.name, &blobOf(sound.sound)) == TESSORK_XQ_FOUND;
}

void emitFace(const Corner (&face)[4]) {
    for (const Corner& corner : face) {
        glTexCoord2f(corner.s, corner.t);
        glVertex3f(corner.x, corner.y, corner.z);
    }
}

void compileTexturedList(std::size_t index) {
    // A flat tile draws face 0 alone, so the front face must stay first in kCubeFaces.
    const int faceCount = assets::kPictureAssets[index].shape == assets::Shape::cube ? 6 : 1;
    glNewList(assets::listOfPicture(index), GL_COMPILE);
    // The bind is recorded in the list with the texture's present name; a texture made anew under
    // another name needs its list compiled again.
    glBindTexture(GL_TEXTURE_2D, textureIds[index]);
    glBegin(GL_QUADS);
    for (int face = 0; face < faceCount; ++face) {
        emitFace(kCubeFaces[face]);
    }
    glEnd();
    glEndList();
}

// Binds no texture and sets no colour, so the outline is drawn with whatever state is current when
// the list is called.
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

// Stops at the first asset not found; the pictures come first, so a missing picture means that no
// sound is read.
bool loadAssets(const char* archivePath) {
    for (std::size_t index = 0; index < assets::kPictureCount; ++index) {
        if (!loadPicture(archivePath, index)) {
            return false;
        }
    }
    for (const assets::SoundAsset& sound : assets::kSoundAssets) {
        if (!loadSound(archivePath, sound)) {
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
    if (!loadAssets(archivePath)) {
        return false;
    }
    buildDisplayLists();
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    // Equal depths pass, so an outline drawn after its cell can show on the front face, which lies
    // in the same plane; the default, GL_LESS, rejects equal depths.
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    return true;
}

// Gives back the sounds alone; the textures and display lists are not touched. Nothing may still
// be using the blobs' bytes.
void freeSounds() {
    FreeXQ(&soundBlobs.downSound);
    FreeXQ(&soundBlobs.moveSound);
    FreeXQ(&soundBlobs.menuSound);
}
