/*
 * Brings up the window and OpenGL context that a test program draws in, and works out where points
 * land in it. Each ASSERT in SetUp leaves at the first failure, since the later steps build on the
 * earlier ones; projectEyePoint reads the current context, so it needs one to exist.
 */
#include "gl_test_window.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <string>

#include "shell/platform/platform.h"
#include "shell/program/game_window.h"

void GlTestWindow::SetUp() {
    std::string displayProblem;
    ASSERT_TRUE(platform::connectDisplay(displayProblem)) << "no display: " << displayProblem;
    ASSERT_TRUE(platform::startWindowSystem());
    ASSERT_TRUE(platform::createWindow("calvex-test", kClientWidth, kClientHeight));
    ASSERT_TRUE(platform::createGlContext());
    ASSERT_TRUE(platform::makeGlContextCurrent());
    resizeScene(kClientWidth, kClientHeight);
}

void GlTestWindow::TearDown() {
    destroyGameWindow();
}

WindowPoint projectEyePoint(double x, double y, double z) {
    GLdouble modelview[16];
    GLdouble projection[16];
    GLint viewport[4];
    // With an identity modelview the point is taken as eye coordinates. The previous modelview
    // matrix is not restored.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    WindowPoint window{};
    GLdouble depth = 0;
    gluProject(x, y, z, modelview, projection, viewport, &window.x, &window.y, &depth);
    return window;
}
