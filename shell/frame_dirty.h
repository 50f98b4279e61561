// Whether the window needs a new frame: the picture the game state calls
// for is not the one last drawn, or the window lost what it showed (it was
// exposed or resized). While the window is hidden or minimised it needs
// none, and once it is shown again it needs one at once. The main loop and
// the timer thread both ask, so every call takes the object's own lock.
#pragma once

#include <mutex>

#include "shell/frame_picture.h"

class FrameDirty {
  public:
    // The window is on screen again (shown, restored or uncovered) and what
    // it showed has to be drawn again.
    void exposed();
    // The drawable has a new size: the next frame is drawn whatever it shows.
    void resized();
    // Minimised or hidden: nothing is drawn until the window is exposed.
    void hidden();

    bool needsFrame(const FramePicture& picture) const;
    // The frame of this picture has been drawn and presented.
    void drawn(const FramePicture& picture);

  private:
    mutable std::mutex mutex_;
    FramePicture lastDrawn_;
    bool stale_ = true;  // nothing drawn yet, or what was drawn is lost
    bool hidden_ = false;
};

// The game window's frame state, shared by the main loop and the timer thread.
FrameDirty& windowFrame();
