// The one GLU call the renderer makes, for the browser build (gl.h).
#pragma once

#include <GL/gl.h>

namespace fixedgl {

void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar);

}  // namespace fixedgl

#ifndef FIXEDGL_IMPLEMENTATION
using fixedgl::gluPerspective;
#endif
