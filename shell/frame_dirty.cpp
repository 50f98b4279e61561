/*
 * Keeps the last drawn picture and two flags under one mutex, and works out from them whether a
 * frame is due.
 */
#include "shell/frame_dirty.h"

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

bool FrameDirty::needsFrame(const FramePicture& picture) const {
    const std::lock_guard lock(mutex_);
    return !hidden_ && (stale_ || picture != lastDrawn_);
}

void FrameDirty::drawn(const FramePicture& picture) {
    const std::lock_guard lock(mutex_);
    lastDrawn_ = picture;
    stale_ = false;
}

FrameDirty& windowFrame() {
    // Initialised once, on the first call, even if two threads make that call together.
    static FrameDirty frame;
    return frame;
}
