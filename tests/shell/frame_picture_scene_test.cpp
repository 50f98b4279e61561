// States whose pictures are equal draw the same frame: everything the scene
// draws (every vertex with its colour and texture coordinate, every text
// bitmap) read back through OpenGL's feedback mode, for each change that
// the window does not draw a new frame for.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <vector>

#include "gl_test_window.h"
#include "picture_changes.h"
#include "shell/frame/frame_picture.h"
#include "shell/frame/renderer_assets.h"
#include "shell/frame/scene.h"
#include "shell/frame/text_overlay.h"

namespace {

// Each frame starts from white, as the game keeps it between frames.
std::vector<GLfloat> feedbackOf(const GameState& state) {
    std::vector<GLfloat> buffer(1 << 21);
    glColor3f(1.0f, 1.0f, 1.0f);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_4D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    drawFrameOf(state);
    const GLint used = glRenderMode(GL_RENDER);
    EXPECT_GT(used, 0) << "the buffer is too small, or nothing was drawn";
    buffer.resize(static_cast<std::size_t>(used > 0 ? used : 0));
    return buffer;
}

class EqualPictures : public ::testing::TestWithParam<PictureChange> {
  protected:
    static void SetUpTestSuite() {
        createTextFont();
        buildDisplayLists();
    }
};

TEST_P(EqualPictures, DrawTheSameFrame) {
    const GameState before = GetParam().before();
    const GameState after = changedState(GetParam());
    ASSERT_EQ(pictureOf(after), pictureOf(before));
    EXPECT_EQ(feedbackOf(after), feedbackOf(before));
}

INSTANTIATE_TEST_SUITE_P(Cases, EqualPictures, ::testing::ValuesIn(changesThatKeepThePicture()),
                         [](const auto& tested) { return tested.param.name; });

// The comparison can fail: changes of the picture draw other frames.
class DifferentPictures : public EqualPictures {};

TEST_P(DifferentPictures, DrawAnotherFrame) {
    EXPECT_NE(feedbackOf(changedState(GetParam())), feedbackOf(GetParam().before()));
}

INSTANTIATE_TEST_SUITE_P(Cases, DifferentPictures, ::testing::ValuesIn(changesOfThePicture()),
                         [](const auto& tested) { return tested.param.name; });

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new GlTestWindow);
    return RUN_ALL_TESTS();
}
