// Whether the window needs a new frame: the picture the game state calls
// for is not the one last drawn, or the window lost what it showed (it was
// exposed or resized). While the window is hidden or minimised it needs
// none, and once it is shown again it needs one at once.
//
// The main loop asks before it draws or sleeps; the timer thread tells it
// the picture its ticks led to, and wakes the loop only when the loop
// sleeps until woken and the picture is new: a loop that already waits
// for its next frame is not woken again. Every call takes the object's
// own lock.
#pragma once

#include <mutex>

#include "shell/frame/frame_picture.h"

class FrameDirty {
  public:
    // The window is on screen again (shown, restored or uncovered) and what
    // it showed has to be drawn again.
    void exposed();
    // The drawable has a new size: the next frame is drawn whatever it shows.
    void resized();
    // Minimised or hidden: nothing is drawn until the window is exposed.
    void hidden();

    // The main loop, with the picture of its latest snapshot: true, it draws
    // a frame now or at its next frame time; false, it sleeps until an event
    // or a wake-up, and from now on a tick with a new picture wakes it.
    bool needsFrame(const FramePicture& picture);
    // The frame of this picture has been drawn and presented.
    void drawn(const FramePicture& picture);

    // The timer thread, with the picture its ticks led to: whether the
    // sleeping loop must be woken for it (once, until the loop asks again).
    bool wakesLoop(const FramePicture& picture);

  private:
    bool newPicture(const FramePicture& picture) const;

    std::mutex mutex_;
    FramePicture lastDrawn_;
    bool stale_ = true;  // nothing drawn yet, or what was drawn is lost
    bool hidden_ = false;
    // A tick led to a picture not drawn yet; the loop's snapshot may be
    // older than the tick.
    bool tickChanged_ = false;
    bool loopSleeps_ = false;
};

// The game window's frame state, shared by the main loop and the timer thread.
FrameDirty& windowFrame();
