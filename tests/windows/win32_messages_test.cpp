// The window messages the win32 port turns into platform events, and those
// it leaves to the default handling.
#include "shell/platform/win32/win32_messages.h"

#include <gtest/gtest.h>

namespace {

using platform::EventType;

// Each key goes down and up with lParam 0, so bit 30 is clear and the press counts as a first one.
// A letter's virtual-key code is its upper-case character: 'M' is 0x4D.
TEST(Win32Messages, KeysCarryTheirVirtualKeyCode) {
    // The WPARAM braces give the list one element type, which the loop needs to deduce it; the VK_
    // macros are int and the letters char.
    for (const WPARAM key : {WPARAM{VK_RETURN}, WPARAM{VK_DOWN}, WPARAM{VK_ESCAPE},
                             WPARAM{VK_SPACE}, WPARAM{'M'}, WPARAM{'Q'}, WPARAM{'X'}}) {
        const auto down = win32::eventOfMessage(WM_KEYDOWN, key, 0);
        ASSERT_TRUE(down.has_value());
        EXPECT_EQ(down->type, EventType::KeyDown);
        EXPECT_EQ(down->virtualKey, static_cast<int>(key));
        const auto up = win32::eventOfMessage(WM_KEYUP, key, 0);
        ASSERT_TRUE(up.has_value());
        EXPECT_EQ(up->type, EventType::KeyUp);
        EXPECT_EQ(up->virtualKey, static_cast<int>(key));
    }
}

// F11, and Enter with Alt held, toggle fullscreen once a press; their
// repeats (bit 30 of lParam) and releases are nothing at all.
TEST(Win32Messages, F11AndAltEnterAreTheFullscreenToggleAndNoKeys) {
    // Windows sets bit 30 when the key was already down before the message. Widening 1 to LPARAM
    // first makes the shift happen in that type.
    constexpr LPARAM kRepeat = LPARAM{1} << 30;
    struct Case {
        UINT message;
        WPARAM key;
        LPARAM lParam;
        bool toggles;
    };
    // Windows sends a key pressed with Alt held as WM_SYSKEYDOWN, so Alt+Enter is tested there;
    // Enter by WM_KEYDOWN stays an ordinary key.
    for (const Case c :
         {Case{WM_KEYDOWN, VK_F11, 0, true}, Case{WM_KEYDOWN, VK_F11, kRepeat, false},
          Case{WM_KEYUP, VK_F11, 0, false}, Case{WM_SYSKEYDOWN, VK_RETURN, 0, true},
          Case{WM_SYSKEYDOWN, VK_RETURN, kRepeat, false}, Case{WM_SYSKEYUP, VK_RETURN, 0, false}}) {
        const auto event = win32::eventOfMessage(c.message, c.key, c.lParam);
        EXPECT_EQ(event.has_value(), c.toggles) << c.message << " " << c.key << " " << c.lParam;
        if (event.has_value()) {
            EXPECT_EQ(event->type, EventType::ToggleFullscreen);
        }
    }
}

TEST(Win32Messages, SizeIsTheTwoUnsignedHalvesOfLParam) {
    const auto size = win32::eventOfMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(800, 600));
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->type, EventType::Size);
    EXPECT_EQ(size->width, 800);
    EXPECT_EQ(size->height, 600);
    // Both halves have their top bit set: read as signed 16-bit numbers they would come out as -1
    // and -32768.
    const auto large = win32::eventOfMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(0xFFFF, 0x8000));
    ASSERT_TRUE(large.has_value());
    EXPECT_EQ(large->width, 0xFFFF);
    EXPECT_EQ(large->height, 0x8000);
}

TEST(Win32Messages, FocusAndClose) {
    EXPECT_EQ(win32::eventOfMessage(WM_SETFOCUS, 0, 0)->type, EventType::FocusGained);
    EXPECT_EQ(win32::eventOfMessage(WM_KILLFOCUS, 0, 0)->type, EventType::FocusLost);
    EXPECT_EQ(win32::eventOfMessage(WM_CLOSE, 0, 0)->type, EventType::Close);
}

// F10 reaches a window as a system key even without Alt, so a system key message alone must not
// count as the toggle.
TEST(Win32Messages, PaintSystemKeysAndCharactersAreNoEvents) {
    for (const UINT message : {UINT{WM_PAINT}, UINT{WM_SYSKEYDOWN}, UINT{WM_SYSKEYUP},
                               UINT{WM_CHAR}, UINT{WM_SYSCHAR}, UINT{WM_MOUSEMOVE}}) {
        EXPECT_FALSE(win32::eventOfMessage(message, VK_F10, 0).has_value()) << message;
    }
}

}  // namespace
