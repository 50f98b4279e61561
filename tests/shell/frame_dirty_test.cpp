// Which changes of the game state make the window draw a new frame, and how
// the window's own state (resized, hidden, exposed) adds to it; no drawing.
#include "shell/frame/frame_dirty.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "picture_changes.h"
#include "shell/frame/frame_picture.h"

namespace {

// A window that has drawn the picture of `state`.
struct DrawnWindow {
    // Reporting the picture as drawn makes it the one later pictures are compared with; from here
    // on the same picture needs no frame until something else asks for one.
    explicit DrawnWindow(const GameState& state) { frame.drawn(pictureOf(state)); }
    FrameDirty frame;
};

// `newPicture` is the answer expected both from comparing the two pictures and from FrameDirty.
struct StateChange {
    PictureChange change;
    bool newPicture;
};

void PrintTo(const StateChange& change, std::ostream* os) {
    *os << change.change.name;
}

// Joins both lists into one table, each change carrying the answer its list stands for. The names
// become test names, so they must be unique across the two lists.
std::vector<StateChange> stateChanges() {
    std::vector<StateChange> changes;
    for (const PictureChange& change : changesOfThePicture()) {
        changes.push_back({change, true});
    }
    for (const PictureChange& change : changesThatKeepThePicture()) {
        changes.push_back({change, false});
    }
    return changes;
}

class StateChanges : public ::testing::TestWithParam<StateChange> {};

// The pictures are compared first, so a failure tells whether the picture missed the change or
// FrameDirty judged it wrongly.
TEST_P(StateChanges, NeedANewFrameExactlyWhenThePictureChanges) {
    const GameState before = GetParam().change.before();
    DrawnWindow window(before);
    const FramePicture after = pictureOf(changedState(GetParam().change));
    EXPECT_EQ(after != pictureOf(before), GetParam().newPicture);
    EXPECT_EQ(window.frame.needsFrame(after), GetParam().newPicture);
}

INSTANTIATE_TEST_SUITE_P(Cases, StateChanges, ::testing::ValuesIn(stateChanges()),
                         [](const auto& tested) { return tested.param.change.name; });

// An empty picture must count as new too, which would fail if FrameDirty merely began with a
// default picture as the last one drawn. Asking does not count as drawing, so the second question
// is still answered with true.
TEST(FrameDirty, TheFirstFrameIsNeededWhateverItShows) {
    FrameDirty frame;
    EXPECT_TRUE(frame.needsFrame(FramePicture{}));
    EXPECT_TRUE(frame.needsFrame(pictureOf(inPlay())));
}

TEST(FrameDirty, AResizeNeedsTheSamePictureAgainOnce) {
    DrawnWindow window(inPlay());
    window.frame.resized();
    EXPECT_TRUE(window.frame.needsFrame(pictureOf(inPlay())));
    // Only drawn() settles the resize; after it the same picture is no longer needed.
    window.frame.drawn(pictureOf(inPlay()));
    EXPECT_FALSE(window.frame.needsFrame(pictureOf(inPlay())));
}

TEST(FrameDirty, AnExposeNeedsTheSamePictureAgain) {
    DrawnWindow window(inMenu());
    window.frame.exposed();
    EXPECT_TRUE(window.frame.needsFrame(pictureOf(inMenu())));
}

TEST(FrameDirty, AHiddenWindowNeedsNoFrameWhateverChanges) {
    DrawnWindow window(inMenu());
    window.frame.hidden();
    GameState turned = inMenu();
    turned.sceneSpin += 0.8f;
    EXPECT_FALSE(window.frame.needsFrame(pictureOf(turned)));
    // A resize normally forces a frame, but it must not do so while the window is hidden.
    window.frame.resized();
    EXPECT_FALSE(window.frame.needsFrame(pictureOf(turned)));
}

TEST(FrameDirty, AWindowShownAgainNeedsAFrameAtOnceEvenIfNothingChanged) {
    DrawnWindow window(inPlay());
    window.frame.hidden();
    window.frame.exposed();
    EXPECT_TRUE(window.frame.needsFrame(pictureOf(inPlay())));
}

// The loop that has drawn the menu and sleeps until woken.
struct SleepingLoop : DrawnWindow {
    // The false answer from needsFrame is what puts the loop to sleep; wakesLoop can only answer
    // true after it.
    SleepingLoop() : DrawnWindow(inMenu()) { EXPECT_FALSE(frame.needsFrame(pictureOf(inMenu()))); }
};

FramePicture turnedMenu(float turn) {
    GameState state = inMenu();
    state.sceneSpin += turn;
    return pictureOf(state);
}

TEST(FrameDirty, ASleepingLoopIsWokenOnceForTicksWithANewPicture) {
    SleepingLoop loop;
    EXPECT_TRUE(loop.frame.wakesLoop(turnedMenu(0.8f)));
    // This picture is new as well, but the first call has already woken the loop, so a second wake
    // would be wasted.
    EXPECT_FALSE(loop.frame.wakesLoop(turnedMenu(1.6f)));
}

TEST(FrameDirty, TicksThatKeepThePictureWakeNobody) {
    SleepingLoop loop;
    GameState blinked = inPlay();
    // The blink flag belongs to the menu, which is not shown in play, so the picture stays equal.
    // Both loops are put to sleep first; otherwise false could simply mean that they were awake.
    blinked.menuBlink[0] = false;
    DrawnWindow playing(inPlay());
    EXPECT_FALSE(playing.frame.needsFrame(pictureOf(inPlay())));
    EXPECT_FALSE(playing.frame.wakesLoop(pictureOf(blinked)));
    EXPECT_FALSE(loop.frame.wakesLoop(pictureOf(inMenu())));
}

TEST(FrameDirty, ALoopWaitingForItsNextFrameIsNotWoken) {
    DrawnWindow window(inMenu());
    // The true answer means that the loop is about to draw, so it is not asleep and needs no wake.
    EXPECT_TRUE(window.frame.needsFrame(turnedMenu(0.8f)));
    EXPECT_FALSE(window.frame.wakesLoop(turnedMenu(1.6f)));
}

TEST(FrameDirty, ATickAfterTheLoopsSnapshotStillGetsItsFrame) {
    // The tick tells its picture before the loop, with its older snapshot,
    // decides: the loop draws instead of sleeping.
    DrawnWindow window(inMenu());
    // After the first two calls the tick's picture is known but not drawn. The loop then asks with
    // the old menu, equal to the last drawn picture, and must still get true, or it would sleep
    // through the turn of 0.8. Drawing that turn settles it.
    EXPECT_TRUE(window.frame.needsFrame(turnedMenu(0.8f)));
    EXPECT_FALSE(window.frame.wakesLoop(turnedMenu(0.8f)));
    EXPECT_TRUE(window.frame.needsFrame(pictureOf(inMenu())));
    window.frame.drawn(turnedMenu(0.8f));
    EXPECT_FALSE(window.frame.needsFrame(turnedMenu(0.8f)));
}

TEST(FrameDirty, NothingWakesTheLoopOfAHiddenWindow) {
    SleepingLoop loop;
    loop.frame.hidden();
    // The same turn wakes a visible sleeping loop, so the false here is due to the hiding alone.
    EXPECT_FALSE(loop.frame.wakesLoop(turnedMenu(0.8f)));
}

}  // namespace
