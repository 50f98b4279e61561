/*
 * Decides from a few flags under one mutex whether the main loop draws and whether a tick wakes
 * it. A tick's new picture sets tickChanged_, which asks for a frame until drawn clears it.
 * needsFrame notes in loopSleeps_ that the loop is about to sleep, and the first wakesLoop with a
 * new picture uses that note up.
 */
#include "shell/frame/frame_dirty.h"

void FrameDirty::exposed() {
    const std::lock_guard lock(mutex_);
    stale_ = true;
    hidden_ = false;
}

void FrameDirty::resized() {
    const std::lock_guard lock(mutex_);
    stale_ = true;
}

void FrameDirty::hidden() {
    const std::lock_guard lock(mutex_);
    hidden_ = true;
}

// Takes no lock itself: the caller must already hold mutex_, which cannot be locked twice by one
// thread.
bool FrameDirty::newPicture(const FramePicture& picture) const {
    return !hidden_ && (stale_ || picture != lastDrawn_);
}

bool FrameDirty::needsFrame(const FramePicture& picture) {
    const std::lock_guard lock(mutex_);
    const bool needed = newPicture(picture) || (!hidden_ && tickChanged_);
    loopSleeps_ = !needed;
    return needed;
}

void FrameDirty::drawn(const FramePicture& picture) {
    const std::lock_guard lock(mutex_);
    lastDrawn_ = picture;
    stale_ = false;
    tickChanged_ = false;
}

bool FrameDirty::wakesLoop(const FramePicture& picture) {
    const std::lock_guard lock(mutex_);
    if (!newPicture(picture)) {
        return false;
    }
    tickChanged_ = true;
    const bool wake = loopSleeps_;
    loopSleeps_ = false;
    return wake;
}

FrameDirty& windowFrame() {
    static FrameDirty frame;
    return frame;
}
