// The renderer's OpenGL 1.1 calls carried out on WebGL 1: the matrix
// stacks, the current colour and texture coordinate, the enables that WebGL
// lacks (texturing, lighting) kept here, glBegin/glEnd drawn from a stream
// buffer, display lists made into vertex buffers once at glEndList, and
// bitmaps drawn as masked quads at the raster position.
#define FIXEDGL_IMPLEMENTATION
#include <GL/gl.h>
#include <GL/glu.h>

#include <GLES2/gl2.h>

#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include "shell/webgl/bitmap_masks.h"
#include "shell/webgl/matrix4.h"
#include "shell/webgl/webgl_pipeline.h"

namespace {

// One step of a display list. runList tells a bind from a draw by the count alone, so glEnd never
// records a draw without vertices.
struct ListCommand {
    // A texture bound from the list (draw count 0), or vertices drawn.
    GLuint texture = 0;
    // The mode after drawableVertices, so never GL_QUADS.
    GLenum mode = GL_TRIANGLES;
    // Counted in vertices from the start of the list's one buffer.
    GLint first = 0;
    GLsizei count = 0;
    // Whether the faces turned away are culled while these are drawn.
    bool cullFace = false;
};

// A list ready to run. It holds no matrix and no colour: those current at glCallList apply, so one
// list can be drawn in many places and colours.
struct DisplayList {
    GLuint buffer = 0;
    std::vector<ListCommand> commands;
};

// Gathers the vertices of every glBegin/glEnd pair in the list, so that glEndList uploads them as
// a single buffer.
struct ListInCompilation {
    GLuint list = 0;
    std::vector<Vertex> vertices;
    std::vector<ListCommand> commands;
};

// In window pixels, with the viewport's own offset included. The colour is the one current at
// glRasterPos2f; a later glColor call does not change bitmaps drawn from this position.
struct RasterPosition {
    float x = 0.0f;
    float y = 0.0f;
    std::array<GLfloat, 4> colour{};
};

// All that the calls below share. Each matrix stack starts with one matrix and never becomes
// empty, which every use of back() relies on. The enables start off, as depth test, blending and
// culling do in a new WebGL context.
struct FixedState {
    GLenum matrixMode = GL_MODELVIEW;
    std::vector<Matrix4> modelview{Matrix4::identity()};
    std::vector<Matrix4> projection{Matrix4::identity()};
    std::array<GLfloat, 4> colour{1.0f, 1.0f, 1.0f, 1.0f};
    GLfloat s = 0.0f;
    GLfloat t = 0.0f;
    bool texturing = false;
    bool lighting = false;
    bool depthTest = false;
    bool blend = false;
    bool cullFace = false;
    GLuint boundTexture = 0;
    // The textures given a picture of at least one pixel: an empty one is
    // no texture, as in OpenGL 1.1, where WebGL would sample black.
    std::unordered_map<GLuint, bool> texturesWithPixels;
    std::array<GLint, 4> viewport{};
    GLenum primitive = GL_TRIANGLES;
    std::vector<Vertex> primitiveVertices;
    // Set from glNewList to glEndList; while it is, glEnd and glBindTexture record instead of
    // acting.
    std::optional<ListInCompilation> compiling;
    std::unordered_map<GLuint, DisplayList> lists;
    // Empty until a position inside the view volume is set; glBitmap then does nothing at all.
    std::optional<RasterPosition> raster;
    BitmapMasks masks;
};

FixedState state;

std::vector<Matrix4>& currentStack() {
    return state.matrixMode == GL_PROJECTION ? state.projection : state.modelview;
}

// The new matrix goes on the right, so the transform called last reaches the vertices first, as in
// OpenGL.
void multiplyCurrent(const Matrix4& matrix) {
    Matrix4& top = currentStack().back();
    top = top * matrix;
}

// Null for a capability not kept here: setting it is ignored and glIsEnabled answers GL_FALSE.
bool* flagOf(GLenum capability) {
    switch (capability) {
        case GL_TEXTURE_2D:
            return &state.texturing;
        case GL_LIGHTING:
            return &state.lighting;
        case GL_DEPTH_TEST:
            return &state.depthTest;
        case GL_BLEND:
            return &state.blend;
        case GL_CULL_FACE:
            return &state.cullFace;
        default:
            return nullptr;
    }
}

// Depth test, blending and culling are WebGL's as well; the others only
// this file's. A list compiled sets culling for its own draws only.
bool isWebGlCapability(GLenum capability) {
    // While a list is compiled, a culling change reaches only the flag, which glEnd copies into
    // the command.
    return capability == GL_DEPTH_TEST || capability == GL_BLEND ||
           (capability == GL_CULL_FACE && !state.compiling);
}

void setCapability(GLenum capability, bool on) {
    bool* flag = flagOf(capability);
    if (flag == nullptr) {
        return;
    }
    *flag = on;
    if (isWebGlCapability(capability)) {
        on ? ::glEnable(capability) : ::glDisable(capability);
    }
}

// A texture that was bound but never given a picture counts as empty too.
bool boundTextureHasPixels() {
    const auto found = state.texturesWithPixels.find(state.boundTexture);
    return found != state.texturesWithPixels.end() && found->second;
}

// Worked out anew for each draw, since matrices, colour and texture may change between two.
// Texturing switched on with an empty texture falls back to the plain colour.
DrawStyle currentStyle() {
    const bool textured = state.texturing && boundTextureHasPixels();
    return {state.projection.back() * state.modelview.back(), state.colour,
            textured ? Fill::texture : Fill::colour};
}

// Quads become two triangles each; other primitives stay as they are.
std::vector<Vertex> drawableVertices(GLenum& mode, const std::vector<Vertex>& vertices) {
    // The mode goes in and out: a caller that passes GL_QUADS must draw the result with the mode
    // it gets back.
    if (mode != GL_QUADS) {
        return vertices;
    }
    mode = GL_TRIANGLES;
    std::vector<Vertex> triangles;
    // Corners that do not fill a quad are dropped: 10 vertices make two quads, 12 vertices out.
    // Both triangles run the same way round as the quad, so culling treats them alike.
    for (std::size_t quad = 0; quad + 3 < vertices.size(); quad += 4) {
        const Vertex* corner = &vertices[quad];
        triangles.insert(triangles.end(),
                         {corner[0], corner[1], corner[2], corner[0], corner[2], corner[3]});
    }
    return triangles;
}

// Binds and remembers together; glBitmap later restores the texture remembered here.
void bindTexture(GLuint texture) {
    state.boundTexture = texture;
    ::glBindTexture(GL_TEXTURE_2D, texture);
}

// Replays the commands in order. A texture bound by the list stays bound afterwards, while culling
// is put back after each draw to what the caller had set.
void runList(const DisplayList& list) {
    for (const ListCommand& command : list.commands) {
        if (command.count == 0) {
            bindTexture(command.texture);
            continue;
        }
        if (command.cullFace != state.cullFace) {
            command.cullFace ? ::glEnable(GL_CULL_FACE) : ::glDisable(GL_CULL_FACE);
        }
        // The style is taken inside the loop because a bind just before may decide whether this
        // draw is textured.
        drawBuffer(list.buffer, command.mode, command.first, command.count, currentStyle());
        if (command.cullFace != state.cullFace) {
            state.cullFace ? ::glEnable(GL_CULL_FACE) : ::glDisable(GL_CULL_FACE);
        }
    }
}

// The texture coordinate is copied into each vertex, but the colour is not: a whole primitive
// takes the one current when it is drawn.
void addVertex(GLfloat x, GLfloat y, GLfloat z) {
    state.primitiveVertices.push_back({x, y, z, state.s, state.t});
}

}  // namespace

namespace fixedgl {

void glEnable(GLenum capability) {
    setCapability(capability, true);
}

void glDisable(GLenum capability) {
    setCapability(capability, false);
}

GLboolean glIsEnabled(GLenum capability) {
    const bool* flag = flagOf(capability);
    return flag != nullptr && *flag ? GL_TRUE : GL_FALSE;
}

// Answers only for the capabilities that flagOf knows.
void glGetBooleanv(GLenum capability, GLboolean* value) {
    *value = glIsEnabled(capability);
}

void glGetIntegerv(GLenum name, GLint* value) {
    ::glGetIntegerv(name, value);
}

// WebGL shades smoothly and corrects perspective always.
void glHint(GLenum, GLenum) {}
void glShadeModel(GLenum) {}

void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
    ::glClearColor(red, green, blue, alpha);
}

void glClearDepth(GLclampd depth) {
    ::glClearDepthf(static_cast<GLfloat>(depth));
}

void glClear(GLbitfield mask) {
    ::glClear(mask);
}

void glDepthFunc(GLenum function) {
    ::glDepthFunc(function);
}

void glBlendFunc(GLenum source, GLenum destination) {
    ::glBlendFunc(source, destination);
}

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    // Kept because glRasterPos2f and glBitmap work in window pixels.
    state.viewport = {x, y, width, height};
    ::glViewport(x, y, width, height);
}

void glMatrixMode(GLenum mode) {
    state.matrixMode = mode;
}

void glLoadIdentity() {
    currentStack().back() = Matrix4::identity();
}

void glPushMatrix() {
    std::vector<Matrix4>& stack = currentStack();
    stack.push_back(stack.back());
}

void glPopMatrix() {
    std::vector<Matrix4>& stack = currentStack();
    // The last matrix stays, so a pop too many does nothing.
    if (stack.size() > 1) {
        stack.pop_back();
    }
}

void glTranslatef(GLfloat x, GLfloat y, GLfloat z) {
    multiplyCurrent(Matrix4::translation(x, y, z));
}

void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
    multiplyCurrent(Matrix4::rotation(angle, x, y, z));
}

void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar) {
    multiplyCurrent(Matrix4::perspective(fovy, aspect, zNear, zFar));
}

void glColor3f(GLfloat red, GLfloat green, GLfloat blue) {
    state.colour = {red, green, blue, 1.0f};
}

void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
    state.colour = {red, green, blue, alpha};
}

void glTexCoord2f(GLfloat s, GLfloat t) {
    state.s = s;
    state.t = t;
}

void glBegin(GLenum mode) {
    state.primitive = mode;
    state.primitiveVertices.clear();
}

void glVertex2f(GLfloat x, GLfloat y) {
    addVertex(x, y, 0.0f);
}

void glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
    addVertex(x, y, z);
}

void glEnd() {
    GLenum mode = state.primitive;
    // This may change mode from quads to triangles, so the lines below use mode and not
    // state.primitive.
    const std::vector<Vertex> vertices = drawableVertices(mode, state.primitiveVertices);
    if (vertices.empty()) {
        return;
    }
    if (!state.compiling) {
        drawVertices(vertices, mode, currentStyle());
        return;
    }
    ListInCompilation& list = *state.compiling;
    // The command comes before the insert, because the size of the list so far is where its
    // vertices begin: after one quad the next draw starts at 6.
    list.commands.push_back({0, mode, static_cast<GLint>(list.vertices.size()),
                             static_cast<GLsizei>(vertices.size()), state.cullFace});
    list.vertices.insert(list.vertices.end(), vertices.begin(), vertices.end());
}

void glGenTextures(GLsizei count, GLuint* textures) {
    ::glGenTextures(count, textures);
}

void glBindTexture(GLenum, GLuint texture) {
    // Only recorded: state.boundTexture stays as it is until the list is called.
    if (state.compiling) {
        state.compiling->commands.push_back({texture, GL_TRIANGLES, 0, 0});
        return;
    }
    bindTexture(texture);
}

void glPixelStorei(GLenum name, GLint value) {
    ::glPixelStorei(name, value);
}

// WebGL takes the format itself as the internal format; 3 (components)
// is RGB.
void glTexImage2D(GLenum target, GLint level, GLint, GLsizei width, GLsizei height, GLint border,
                  GLenum format, GLenum type, const void* pixels) {
    // Noted for the texture bound now, the one that receives the picture, so the bind must come
    // first.
    state.texturesWithPixels[state.boundTexture] = width > 0 && height > 0;
    ::glTexImage2D(target, level, static_cast<GLint>(format), width, height, border, format, type,
                   pixels);
}

void glTexParameteri(GLenum target, GLenum name, GLint value) {
    ::glTexParameteri(target, name, value);
}

// The mode is ignored: a list is never drawn while it is compiled. Starting another list before
// glEndList drops the one begun.
void glNewList(GLuint list, GLenum) {
    state.compiling = ListInCompilation{list, {}, {}};
}

void glEndList() {
    if (!state.compiling) {
        return;
    }
    ListInCompilation& compiled = *state.compiling;
    DisplayList& list = state.lists[compiled.list];
    list.buffer = compiled.vertices.empty() ? 0 : makeBuffer(compiled.vertices);
    // compiled refers into state.compiling, so the reset has to come last.
    list.commands = std::move(compiled.commands);
    state.compiling.reset();
}

void glCallList(GLuint list) {
    // A list number never compiled draws nothing.
    if (const auto found = state.lists.find(list); found != state.lists.end()) {
        runList(found->second);
    }
}

// As in OpenGL, a position outside the view volume draws no bitmap.
void glRasterPos2f(GLfloat x, GLfloat y) {
    const Matrix4 transform = state.projection.back() * state.modelview.back();
    const std::array<float, 4> clip = transform.apply(x, y, 0.0f, 1.0f);
    const float w = clip[3];
    // Inside the volume x, y and z lie between -w and w; testing w first also keeps the divisions
    // below from dividing by zero.
    if (w <= 0.0f || std::fabs(clip[0]) > w || std::fabs(clip[1]) > w || std::fabs(clip[2]) > w) {
        state.raster.reset();
        return;
    }
    const auto [left, bottom, width, height] = state.viewport;
    // Maps -1 to 1 onto the viewport: with left 0 and width 640, clip[0] / w of 0 gives x = 320.
    state.raster = RasterPosition{
        static_cast<float>(left) + (clip[0] / w + 1.0f) * static_cast<float>(width) / 2.0f,
        static_cast<float>(bottom) + (clip[1] / w + 1.0f) * static_cast<float>(height) / 2.0f,
        state.colour};
}

void glBitmap(GLsizei width, GLsizei height, GLfloat xOrigin, GLfloat yOrigin, GLfloat xMove,
              GLfloat yMove, const GLubyte* bits) {
    if (!state.raster) {
        return;
    }
    RasterPosition& raster = *state.raster;
    // An empty bitmap, such as a blank in a font, draws nothing but still moves the position.
    if (width > 0 && height > 0) {
        // Whole pixels make each texel of the mask fall on exactly one pixel.
        const float left = std::floor(raster.x - xOrigin);
        const float bottom = std::floor(raster.y - yOrigin);
        const float right = left + static_cast<float>(width);
        const float top = bottom + static_cast<float>(height);
        const auto [viewLeft, viewBottom, viewWidth, viewHeight] = state.viewport;
        // One unit is one pixel of the window here, and the caller's matrix stacks are left alone.
        const Matrix4 window = Matrix4::orthographic(
            static_cast<float>(viewLeft), static_cast<float>(viewLeft + viewWidth),
            static_cast<float>(viewBottom), static_cast<float>(viewBottom + viewHeight));
        ::glBindTexture(GL_TEXTURE_2D, state.masks.textureOf(width, height, bits));
        // The texture's t is 0 at the bottom edge, where the bitmap's first row belongs. The mask
        // was bound without bindTexture, so state.boundTexture still names the caller's texture
        // for the bind that follows.
        drawVertices({{left, bottom, 0, 0, 0},
                      {right, bottom, 0, 1, 0},
                      {right, top, 0, 1, 1},
                      {left, bottom, 0, 0, 0},
                      {right, top, 0, 1, 1},
                      {left, top, 0, 0, 1}},
                     GL_TRIANGLES, {window, raster.colour, Fill::mask});
        ::glBindTexture(GL_TEXTURE_2D, state.boundTexture);
    }
    // The position itself is not rounded, so fractions do not pile up as errors: from 10.5 with
    // moves of 8.5, bitmaps start at 10, 19 and 27.
    raster.x += xMove;
    raster.y += yMove;
}

}  // namespace fixedgl
