#include "gl_test_window.h"

#include "shell/game_window.h"
#include "shell/platform/platform.h"

void GlTestWindow::SetUp() {
    ASSERT_TRUE(platform::startWindowSystem()) << "no display: run under Xvfb";
    ASSERT_TRUE(platform::createWindow("calvex-test", kClientWidth, kClientHeight));
    ASSERT_TRUE(platform::createGlContext());
    ASSERT_TRUE(platform::makeGlContextCurrent());
    resizeScene(kClientWidth, kClientHeight);
}

void GlTestWindow::TearDown() {
    destroyGameWindow();
}
