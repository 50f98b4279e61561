// The OpenGL 1.1 calls the renderer makes, for the browser build: the same
// names, types and constants as the desktop's <GL/gl.h>, carried out on
// WebGL 1 by this folder (fixed_gl.cpp). Only what the renderer uses is
// here; the names are C++ functions of their own namespace, so they never
// meet WebGL's C functions of the same names.
#pragma once

#include <cstdint>

using GLenum = unsigned int;
using GLboolean = unsigned char;
using GLbitfield = unsigned int;
using GLint = int;
using GLsizei = int;
using GLuint = unsigned int;
using GLubyte = unsigned char;
using GLfloat = float;
using GLclampf = float;
using GLdouble = double;
using GLclampd = double;

// GLES2/gl2.h defines many of these names as macros, so a file that needs both headers includes
// this one first; in the other order the macros would break these declarations.
inline constexpr GLboolean GL_FALSE = 0;
inline constexpr GLboolean GL_TRUE = 1;

inline constexpr GLenum GL_LINE_STRIP = 0x0003;
inline constexpr GLenum GL_TRIANGLES = 0x0004;
// WebGL has no quads, so glEnd splits them into triangles; the two modes above go through
// unchanged.
inline constexpr GLenum GL_QUADS = 0x0007;

// Passed to WebGL as they are, alone or joined with |.
inline constexpr GLbitfield GL_DEPTH_BUFFER_BIT = 0x00000100;
inline constexpr GLbitfield GL_COLOR_BUFFER_BIT = 0x00004000;

// Accepted by glNewList, which compiles in the same way whatever mode it is given.
inline constexpr GLenum GL_COMPILE = 0x1300;
// Only GL_PROJECTION is compared; any other mode selects the modelview stack.
inline constexpr GLenum GL_MODELVIEW = 0x1700;
inline constexpr GLenum GL_PROJECTION = 0x1701;
inline constexpr GLenum GL_SMOOTH = 0x1D01;

// These reach WebGL untranslated, so their values have to be WebGL's own.
inline constexpr GLenum GL_LEQUAL = 0x0203;
inline constexpr GLenum GL_SRC_ALPHA = 0x0302;
inline constexpr GLenum GL_ONE_MINUS_SRC_ALPHA = 0x0303;

// Has no counterpart in WebGL: it is a flag that glIsEnabled reports and that no draw looks at.
inline constexpr GLenum GL_LIGHTING = 0x0B50;
inline constexpr GLenum GL_DEPTH_TEST = 0x0B71;
inline constexpr GLenum GL_BLEND = 0x0BE2;
inline constexpr GLenum GL_CULL_FACE = 0x0B44;
inline constexpr GLenum GL_TEXTURE_2D = 0x0DE1;
// Taken by glHint, which does nothing.
inline constexpr GLenum GL_PERSPECTIVE_CORRECTION_HINT = 0x0C50;
inline constexpr GLenum GL_NICEST = 0x1102;
inline constexpr GLenum GL_UNPACK_ALIGNMENT = 0x0CF5;
inline constexpr GLenum GL_MAX_TEXTURE_SIZE = 0x0D33;

inline constexpr GLenum GL_UNSIGNED_BYTE = 0x1401;
inline constexpr GLenum GL_RGB = 0x1907;
inline constexpr GLenum GL_LINEAR = 0x2601;
inline constexpr GLenum GL_TEXTURE_MAG_FILTER = 0x2800;
inline constexpr GLenum GL_TEXTURE_MIN_FILTER = 0x2801;

namespace fixedgl {

// Works for GL_TEXTURE_2D, GL_LIGHTING, GL_DEPTH_TEST, GL_BLEND and GL_CULL_FACE; others are
// ignored.
void glEnable(GLenum capability);
void glDisable(GLenum capability);
GLboolean glIsEnabled(GLenum capability);
void glGetBooleanv(GLenum capability, GLboolean* value);
// Asks WebGL itself; value needs room for as many numbers as the name yields.
void glGetIntegerv(GLenum name, GLint* value);
void glHint(GLenum target, GLenum mode);
void glShadeModel(GLenum mode);

void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha);
void glClearDepth(GLclampd depth);
void glClear(GLbitfield mask);
void glDepthFunc(GLenum function);
void glBlendFunc(GLenum source, GLenum destination);
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height);

// Chooses the stack that the matrix calls below and gluPerspective change, until the next call.
void glMatrixMode(GLenum mode);
void glLoadIdentity();
void glPushMatrix();
void glPopMatrix();
void glTranslatef(GLfloat x, GLfloat y, GLfloat z);
void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z);

// Sets alpha to 1, so an earlier glColor4f leaves no transparency behind.
void glColor3f(GLfloat red, GLfloat green, GLfloat blue);
void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
// Call it before the vertex it belongs to; it holds for all later vertices until changed.
void glTexCoord2f(GLfloat s, GLfloat t);
// Starts collecting vertices; nothing is drawn or recorded before glEnd.
void glBegin(GLenum mode);
void glVertex2f(GLfloat x, GLfloat y);
void glVertex3f(GLfloat x, GLfloat y, GLfloat z);
void glEnd();

void glGenTextures(GLsizei count, GLuint* textures);
// The target is ignored: the texture is always bound as GL_TEXTURE_2D.
void glBindTexture(GLenum target, GLuint texture);
void glPixelStorei(GLenum name, GLint value);
// internalFormat is ignored and format used in its place. Rows at pixels are read by the current
// GL_UNPACK_ALIGNMENT.
void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                  GLint border, GLenum format, GLenum type, const void* pixels);
void glTexParameteri(GLenum target, GLenum name, GLint value);

// Up to glEndList, primitives, texture binds and the culling of each draw are recorded. Matrix and
// colour calls are not: they act at once.
void glNewList(GLuint list, GLenum mode);
void glEndList();
void glCallList(GLuint list);

// Uses the matrices, viewport and colour of this moment, so set those first.
void glRasterPos2f(GLfloat x, GLfloat y);
// Draws at the raster position less the origin, then moves the position by xMove and yMove, so a
// row of calls writes a line of text.
void glBitmap(GLsizei width, GLsizei height, GLfloat xOrigin, GLfloat yOrigin, GLfloat xMove,
              GLfloat yMove, const GLubyte* bits);

}  // namespace fixedgl

// The file that carries the calls out sees WebGL's functions of the same
// names as well, and names its own in full.
#ifndef FIXEDGL_IMPLEMENTATION
using fixedgl::glBegin;
using fixedgl::glBindTexture;
using fixedgl::glBitmap;
using fixedgl::glBlendFunc;
using fixedgl::glCallList;
using fixedgl::glClear;
using fixedgl::glClearColor;
using fixedgl::glClearDepth;
using fixedgl::glColor3f;
using fixedgl::glColor4f;
using fixedgl::glDepthFunc;
using fixedgl::glDisable;
using fixedgl::glEnable;
using fixedgl::glEnd;
using fixedgl::glEndList;
using fixedgl::glGenTextures;
using fixedgl::glGetBooleanv;
using fixedgl::glGetIntegerv;
using fixedgl::glHint;
using fixedgl::glIsEnabled;
using fixedgl::glLoadIdentity;
using fixedgl::glMatrixMode;
using fixedgl::glNewList;
using fixedgl::glPixelStorei;
using fixedgl::glPopMatrix;
using fixedgl::glPushMatrix;
using fixedgl::glRasterPos2f;
using fixedgl::glRotatef;
using fixedgl::glShadeModel;
using fixedgl::glTexCoord2f;
using fixedgl::glTexImage2D;
using fixedgl::glTexParameteri;
using fixedgl::glTranslatef;
using fixedgl::glVertex2f;
using fixedgl::glVertex3f;
using fixedgl::glViewport;
#endif
