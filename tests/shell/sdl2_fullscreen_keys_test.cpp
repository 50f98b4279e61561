// The SDL2 port's fullscreen keys: F11, and Enter with Alt held, come out of
// the event pump as one toggle a press, and never as keys; Enter alone is
// still the Enter key.
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>

#include "shell/platform/platform.h"

namespace {

using platform::EventType;

class FullscreenKeys : public testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0); }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    // What the pump makes of one key event: an event, or nothing at all.
    static std::optional<platform::Event> pumped(Uint32 type, SDL_Keycode key, Uint16 modifiers,
                                                 Uint8 repeat) {
        SDL_Event raw{};
        raw.type = type;
        raw.key.type = type;
        raw.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        raw.key.repeat = repeat;
        raw.key.keysym.sym = key;
        raw.key.keysym.mod = modifiers;
        SDL_PushEvent(&raw);
        // SDL ends a round of polls at a sentinel it queues with the events
        // it pumps, so the pushed event may come on the next round.
        platform::Event event;
        for (int round = 0; round < 2; ++round) {
            if (platform::pollEvent(event)) {
                return event;
            }
        }
        return std::nullopt;
    }
};

TEST_F(FullscreenKeys, ComeAsOneToggleAPressAndNeverAsKeys) {
    struct Case {
        Uint32 type;
        SDL_Keycode key;
        Uint16 modifiers;
        Uint8 repeat;
        bool toggles;
    };
    for (const Case c : {Case{SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 0, true},
                         Case{SDL_KEYDOWN, SDLK_F11, KMOD_LSHIFT, 0, true},
                         Case{SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 1, false},
                         Case{SDL_KEYUP, SDLK_F11, KMOD_NONE, 0, false},
                         Case{SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, 0, true},
                         Case{SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_RALT, 0, true},
                         Case{SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, 1, false},
                         Case{SDL_KEYUP, SDLK_RETURN, KMOD_LALT, 0, false}}) {
        const std::optional<platform::Event> event = pumped(c.type, c.key, c.modifiers, c.repeat);
        EXPECT_EQ(event.has_value(), c.toggles) << c.key << " " << c.modifiers << " " << c.type;
        if (event) {
            EXPECT_EQ(event->type, EventType::ToggleFullscreen) << c.key;
        }
    }
}

TEST_F(FullscreenKeys, EnterWithoutAltAndF10StayWhatTheyWere) {
    const std::optional<platform::Event> enter = pumped(SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE, 0);
    ASSERT_TRUE(enter.has_value());
    EXPECT_EQ(enter->type, EventType::KeyDown);
    EXPECT_EQ(enter->virtualKey, 13);
    EXPECT_FALSE(pumped(SDL_KEYDOWN, SDLK_F10, KMOD_NONE, 0).has_value());
    const std::optional<platform::Event> f12 = pumped(SDL_KEYDOWN, SDLK_F12, KMOD_NONE, 0);
    ASSERT_TRUE(f12.has_value());
    EXPECT_EQ(f12->virtualKey, 123);
}

}  // namespace
