#include "gl_test_window.h"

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
