// The pair of shaders that stands for the fixed-function state the
// renderer uses: positions through one transform (projection times
// model-view), the current colour, modulated by the bound texture where
// texturing is on, or a one-bit mask that lets the colour through (text
// bitmaps). The depth test and blending are WebGL's own state.
#pragma once

#include <GLES2/gl2.h>

#include <array>
#include <vector>

#include "shell/webgl/matrix4.h"

struct Vertex {
    GLfloat x, y, z;
    GLfloat s, t;
};

enum class Fill { colour, texture, mask };

struct DrawStyle {
    Matrix4 transform;
    std::array<GLfloat, 4> colour;
    Fill fill;
};

// Compiles and links the shaders and makes the stream buffer; needs the
// current WebGL context. False when WebGL refuses them.
bool startPipeline();

// Draws `count` vertices from `first` on in `buffer`, made by makeBuffer.
void drawBuffer(GLuint buffer, GLenum mode, GLint first, GLsizei count, const DrawStyle& style);

// Draws vertices given now, through a buffer reused for every such draw.
void drawVertices(const std::vector<Vertex>& vertices, GLenum mode, const DrawStyle& style);

// A buffer holding vertices for good, for a display list.
GLuint makeBuffer(const std::vector<Vertex>& vertices);
