// The Windows port's sound player: PlaySoundW playing a WAVE file image from
// memory, asynchronously (SND_ASYNC | SND_MEMORY), and without the system's
// default sound in place of one it cannot play (SND_NODEFAULT). Such a sound
// reads its bytes while it plays, so the player plays a copy of its own; a
// new sound first stops the one still playing, which also ends every read of
// the copy it replaces.
#include <windows.h>

#include <mmsystem.h>

#include <mutex>
#include <vector>

#include "shell/platform/platform.h"

namespace {

std::mutex playerMutex;
bool playerOpen = false;
std::vector<std::uint8_t> playing;

void stopPlayback() {
    ::PlaySoundW(nullptr, nullptr, 0);
}

}  // namespace

namespace platform {

void openSoundPlayer() {
    const std::lock_guard lock(playerMutex);
    playerOpen = true;
}

void playSound(const std::uint8_t* data, std::uint32_t size) {
    const std::lock_guard lock(playerMutex);
    if (!playerOpen || data == nullptr) {
        return;
    }
    stopPlayback();
    // Nothing may be thrown into the game's threads: a sound whose copy
    // does not fit in memory stays silent.
    try {
        playing.assign(data, data + size);
    } catch (...) {
        playing.clear();
        return;
    }
    ::PlaySoundW(reinterpret_cast<LPCWSTR>(playing.data()), nullptr,
                 SND_ASYNC | SND_MEMORY | SND_NODEFAULT);
}

void closeSoundPlayer() {
    const std::lock_guard lock(playerMutex);
    stopPlayback();
    playing.clear();
    playerOpen = false;
}

}  // namespace platform
