// drawText's result on screen and the OpenGL state it leaves.
#include "shell/frame/text_overlay.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <vector>

#include "gl_test_window.h"
#include "shell/frame/text_mask.h"

namespace {

class TextOverlay : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite; the tests then share the font.
    static void SetUpTestSuite() { createTextFont(); }

    // Counts the pixels of the 800 by 600 back buffer whose red is above 128, so text has to be
    // drawn with strong red to be counted.
    static int litPixels() {
        std::vector<std::uint8_t> pixels(std::size_t{800} * 600 * 3);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 800, 600, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        int lit = 0;
        for (std::size_t i = 0; i < pixels.size(); i += 3) {
            lit += pixels[i] > 128 ? 1 : 0;
        }
        return lit;
    }

    // Clears to black first, so that only this text is counted, and draws it in pure red, the
    // channel litPixels reads.
    static int litPixelsOf(const char16_t* text, int count) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        drawText(text, count, -1.0f, 0.0f, 1.0f, 0.0f, 0.0f);
        return litPixels();
    }
};

TEST_F(TextOverlay, TheFontRendersChineseAtFourteenPixels) {
    // Stops the test here, before a null handle reaches the rasteriser. The two characters are 14
    // pixels wide each, hence the 28 below.
    ASSERT_NE(fontHandle, nullptr) << "fonts-wqy-zenhei through fontconfig";
    const platform::LineRaster line = platform::rasteriseLine(fontHandle, u"等级");
    EXPECT_EQ(line.width, 28);
    EXPECT_GE(line.height, 14);
    EXPECT_LE(line.height, 20);
}

// The string holds four characters, so it is the count and not the string's end that must stop the
// drawing; a count of 0 leaves the frame black.
TEST_F(TextOverlay, OnlyCountCharactersAreDrawn) {
    const int one = litPixelsOf(u"经典模式", 1);
    const int two = litPixelsOf(u"经典模式", 2);
    EXPECT_GT(one, 20);
    EXPECT_GT(two, one + 20);
    EXPECT_EQ(litPixelsOf(u"经典模式", 0), 0);
}

TEST_F(TextOverlay, AnAnchorOutsideTheViewDrawsNothing) {
    glClear(GL_COLOR_BUFFER_BIT);
    // White has full red, so a stray pixel of the text would be counted.
    drawText(u"Blokrin", 7, -6.0f, 0.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(litPixels(), 0);
}

// Lighting and texturing must come back as they were, while depth testing ends up on even where it
// was off before. The translation makes the matrix differ from the identity beforehand, so the
// check shows that drawText leaves the identity; the diagonal of the 16 values is at 0, 5, 10 and
// 15, where i % 5 is 0.
TEST_F(TextOverlay, LeavesTheDocumentedState) {
    struct Case {
        bool lighting;
        bool texturing;
        bool depth;
    };
    for (const Case c :
         {Case{false, true, false}, Case{true, false, true}, Case{false, false, false}}) {
        c.lighting ? glEnable(GL_LIGHTING) : glDisable(GL_LIGHTING);
        c.texturing ? glEnable(GL_TEXTURE_2D) : glDisable(GL_TEXTURE_2D);
        c.depth ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        glMatrixMode(GL_MODELVIEW);
        glTranslatef(3, 4, 5);
        drawText(u"ESC 键--菜单", 9, -0.8f, 2.4f, 0.25f, 0.5f, 0.75f);
        EXPECT_EQ(glIsEnabled(GL_LIGHTING), c.lighting ? GL_TRUE : GL_FALSE);
        EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), c.texturing ? GL_TRUE : GL_FALSE);
        EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), GL_TRUE);
        GLfloat matrix[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(matrix[i], i % 5 == 0 ? 1.0f : 0.0f);
        }
        GLfloat colour[4];
        glGetFloatv(GL_CURRENT_COLOR, colour);
        EXPECT_FLOAT_EQ(colour[0], 0.25f);
        EXPECT_FLOAT_EQ(colour[1], 0.5f);
        EXPECT_FLOAT_EQ(colour[2], 0.75f);
        GLint alignment = 0;
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
        EXPECT_EQ(alignment, 1);
    }
    glDisable(GL_LIGHTING);
}

}  // namespace

// googletest takes ownership of the environment and sets it up before any suite, so before
// createTextFont is called.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new GlTestWindow);
    return RUN_ALL_TESTS();
}
