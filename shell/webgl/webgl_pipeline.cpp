/*
 * Draws vertex arrays with a single shader program whose uniforms are set afresh for each draw.
 * startPipeline must succeed first: it leaves the program in use, both attribute arrays enabled
 * and the uniform locations in the shared pipeline object. drawVertices uploads its vertices to
 * the stream buffer and then goes through drawBuffer, which also serves the lasting buffers from
 * makeBuffer. Nothing here restores the array buffer binding, so the last buffer used stays bound.
 */
#include "shell/webgl/webgl_pipeline.h"

#include <cstddef>
#include <cstdio>

namespace {

constexpr const char* kVertexShader = R"(
attribute vec3 position;
attribute vec2 texCoord;
uniform mat4 transform;
varying vec2 coord;
void main() {
    coord = texCoord;
    gl_Position = transform * vec4(position, 1.0);
}
)";

// fill: 0 the colour alone, 1 the texture times the colour, 2 the colour
// where the mask is set.
constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D picture;
uniform vec4 colour;
uniform float fill;
varying vec2 coord;
void main() {
    vec4 texel = texture2D(picture, coord);
    if (fill > 1.5) {
        if (texel.r < 0.5) {
            discard;
        }
        gl_FragColor = colour;
    } else if (fill > 0.5) {
        gl_FragColor = texel * colour;
    } else {
        gl_FragColor = colour;
    }
}
)";

// linkProgram binds these numbers to the shader's attribute names, and the pointer and enable
// calls rely on the same numbers.
constexpr GLuint kPositionAttribute = 0;
constexpr GLuint kTexCoordAttribute = 1;

// A location of -1 makes the glUniform calls do nothing, and 0 names no program or buffer.
struct Pipeline {
    GLuint program = 0;
    GLint transform = -1;
    GLint colour = -1;
    GLint fill = -1;
    GLuint streamBuffer = 0;
};

Pipeline pipeline;

// Returns 0 on failure, a name GL gives to no shader, after printing at most 511 characters of the
// log.
GLuint compileShader(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "calvex: WebGL refused a shader: %s\n", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint linkProgram(GLuint vertexShader, GLuint fragmentShader) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    // Attribute locations take effect at link time, so they must be bound before glLinkProgram.
    glBindAttribLocation(program, kPositionAttribute, "position");
    glBindAttribLocation(program, kTexCoordAttribute, "texCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// The values sit half a unit from the shader's thresholds of 0.5 and 1.5, so limited float
// precision cannot pick the wrong branch.
float fillValue(Fill fill) {
    switch (fill) {
        case Fill::colour:
            return 0.0f;
        case Fill::texture:
            return 1.0f;
        case Fill::mask:
            return 2.0f;
    }
    return 0.0f;
}

// glVertexAttribPointer records the buffer bound at the time of the call, so the bind comes first.
// Vertices are interleaved: with 4-byte floats the stride is 20 bytes and s starts at byte 12.
void pointAttributesAt(GLuint buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, s)));
}

void applyStyle(const DrawStyle& style) {
    // Matrix4 already stores its elements column by column, so no transpose is needed; OpenGL ES 2
    // accepts nothing but GL_FALSE here.
    glUniformMatrix4fv(pipeline.transform, 1, GL_FALSE, style.transform.m.data());
    glUniform4fv(pipeline.colour, 1, style.colour.data());
    glUniform1f(pipeline.fill, fillValue(style.fill));
}

GLsizeiptr bytesOf(const std::vector<Vertex>& vertices) {
    return static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex));
}

}  // namespace

bool startPipeline() {
    const GLuint vertexShader = compileShader(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragmentShader = compileShader(GL_FRAGMENT_SHADER, kFragmentShader);
    if (vertexShader == 0 || fragmentShader == 0) {
        return false;
    }
    pipeline.program = linkProgram(vertexShader, fragmentShader);
    // The linked program keeps what it needs: a shader still attached is just marked, and goes
    // when the program does.
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    if (pipeline.program == 0) {
        return false;
    }
    glUseProgram(pipeline.program);
    pipeline.transform = glGetUniformLocation(pipeline.program, "transform");
    pipeline.colour = glGetUniformLocation(pipeline.program, "colour");
    pipeline.fill = glGetUniformLocation(pipeline.program, "fill");
    // The sampler reads texture unit 0, so a picture or mask must be bound to that unit before the
    // draw. Setting a uniform needs the program in use, hence after glUseProgram.
    glUniform1i(glGetUniformLocation(pipeline.program, "picture"), 0);
    glEnableVertexAttribArray(kPositionAttribute);
    glEnableVertexAttribArray(kTexCoordAttribute);
    glGenBuffers(1, &pipeline.streamBuffer);
    return true;
}

void drawBuffer(GLuint buffer, GLenum mode, GLint first, GLsizei count, const DrawStyle& style) {
    pointAttributesAt(buffer);
    applyStyle(style);
    glDrawArrays(mode, first, count);
}

void drawVertices(const std::vector<Vertex>& vertices, GLenum mode, const DrawStyle& style) {
    glBindBuffer(GL_ARRAY_BUFFER, pipeline.streamBuffer);
    // Replaces the buffer's whole storage, so a draw may be longer or shorter than the one before
    // it.
    glBufferData(GL_ARRAY_BUFFER, bytesOf(vertices), vertices.data(), GL_STREAM_DRAW);
    drawBuffer(pipeline.streamBuffer, mode, 0, static_cast<GLsizei>(vertices.size()), style);
}

// The caller owns the returned buffer name; its contents are meant to be uploaded once and drawn
// many times through drawBuffer.
GLuint makeBuffer(const std::vector<Vertex>& vertices) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, bytesOf(vertices), vertices.data(), GL_STATIC_DRAW);
    return buffer;
}
