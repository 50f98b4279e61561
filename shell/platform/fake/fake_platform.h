// A platform port that opens nothing: it records what the shell asks of it
// as one log of step names and boxes, holds make-believe resources so that
// a release of nothing or a second release shows, and fails any step it is
// told to. Tests of start-up and teardown link it in place of a real port.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/platform/platform.h"

namespace fake_platform {

// The steps that can be told to fail, by the name the log gives them.
enum class Step {
    ConnectDisplay,
    StartWindowSystem,
    CreateWindow,
    AcquireDrawingSurface,
    SetPixelFormat,
    CreateGlContext,
    MakeGlContextCurrent,
    ReleaseGlContext,
    DeleteGlContext,
    ReleaseDrawingSurface,
    DestroyWindow,
    StopWindowSystem,
};

const char* nameOf(Step step);

// Forgets the log, the resources held and the failures; no event waits.
void reset();

// The step answers false from now on. A failing acquisition acquires
// nothing; a failing release still lets go of what it held.
void failAt(Step step);

// Events handed out one at a time once the first frame has been presented:
// each arrives while the loop waits (a wait for an event alone lasts 100 ms
// of the fake clock, one with a deadline ends there), or after 100 frames
// presented without a wait. When they are used up and the loop still runs,
// a Quit event ends it and the log says "events used up", so that a fault
// cannot hang a test.
void queueEvents(const std::vector<platform::Event>& events);

// Runs `action` during every wait, as the timer thread's ticks would run
// while the loop sleeps.
void runWhileWaiting(std::function<void()> action);

// How many times wakeEventLoop was called, from any thread.
int wakeUps();

// The folder programFolder() answers.
void setProgramFolder(const std::string& folder);

// In call order: each step that acquired or released something (a release
// with nothing held is not logged; a second release of the same thing is
// logged as "released twice: STEP"), "stopWindowSystem" on every call,
// "showWindow", "setFullscreen on" and "setFullscreen off",
// "openSoundPlayer", "closeSoundPlayer", and each box as "box CAPTION: TEXT".
const std::vector<std::string>& log();

// How many frames were presented.
int framesPresented();

// The client size the last createWindow asked for; the drawable has it.
platform::PixelSize createdWindowSize();

}  // namespace fake_platform
