/*
 * Stands in for the platform with no real window, context or clock, and keeps a log of the steps
 * taken so that their order can be read back. Steps named to failAt answer false. The loop under
 * test is driven by the fake itself: time moves only in waitForEvent, and pollEvent hands out
 * queued events only after a frame has been presented and the loop has waited, or has drawn many
 * frames without waiting. Call reset before each run, since the state lasts as long as the
 * program.
 */
#include "shell/platform/fake/fake_platform.h"

#include <atomic>
#include <deque>
#include <functional>
#include <set>
#include <utility>

namespace {

using fake_platform::Step;

struct FakeState {
    std::vector<std::string> log;
    // A step stays here until reset, so it fails each time it is tried and not just once.
    std::set<Step> failing;
    // The acquiring steps whose resource is held now, and those released.
    std::set<Step> held;
    // Kept apart from held so that release can tell a second release from one of a resource that
    // was never acquired.
    std::set<Step> released;
    std::deque<platform::Event> events;
    std::string programFolder;
    std::uint64_t now = 0;
    int frames = 0;
    // Whether the loop has waited since it took its last event, and how
    // many frames it has presented since it last waited.
    bool waited = false;
    int framesWithoutWait = 0;
    // waitForEvent calls this without testing it, so it starts as an action that does nothing and
    // must not be set to an empty function.
    std::function<void()> whileWaiting = [] {};
    platform::PixelSize windowSize;
    bool fullscreen = false;
};

FakeState& state() {
    static FakeState fake;
    return fake;
}

// Asked for from the timer thread too.
std::atomic<int> wakeUpCount{0};

// A loop that presents this many frames in a row without waiting takes its
// next event all the same, so that it comes to its end.
constexpr int kFramesBeforeAnEventAnyway = 100;

// How long a wait for an event alone lasts.
constexpr std::uint64_t kEventAloneMicroseconds = 100000;

bool fails(Step step) {
    return state().failing.contains(step);
}

// A failing step leaves no trace: nothing is held and nothing is logged. Success also takes the
// step off the released set, so that a resource acquired again can be released again without
// counting as a second release.
bool acquire(Step step) {
    if (fails(step)) {
        return false;
    }
    state().held.insert(step);
    state().released.erase(step);
    state().log.emplace_back(fake_platform::nameOf(step));
    return true;
}

// Lets go of what `acquiredBy` holds, logged under the releasing step.
bool release(Step step, Step acquiredBy) {
    // erase answers 1 only if the resource was held, and that release is logged under its own
    // name. One already let go is logged as released twice, and one never acquired logs nothing,
    // so a teardown after a half-finished start lists just what it really undid.
    if (state().held.erase(acquiredBy) == 1) {
        state().released.insert(acquiredBy);
        state().log.emplace_back(fake_platform::nameOf(step));
    } else if (state().released.contains(acquiredBy)) {
        state().log.push_back(std::string("released twice: ") + fake_platform::nameOf(step));
    }
    // The answer depends only on the failing set: a releasing step told to fail has still let go
    // of its resource and logged it, and releasing something never acquired can succeed.
    return !fails(step);
}

}  // namespace

namespace fake_platform {

const char* nameOf(Step step) {
    switch (step) {
        case Step::ConnectDisplay:
            return "connectDisplay";
        case Step::StartWindowSystem:
            return "startWindowSystem";
        case Step::CreateWindow:
            return "createWindow";
        case Step::AcquireDrawingSurface:
            return "acquireDrawingSurface";
        case Step::SetPixelFormat:
            return "setPixelFormat";
        case Step::CreateGlContext:
            return "createGlContext";
        case Step::MakeGlContextCurrent:
            return "makeGlContextCurrent";
        case Step::ReleaseGlContext:
            return "releaseGlContext";
        case Step::DeleteGlContext:
            return "deleteGlContext";
        case Step::ReleaseDrawingSurface:
            return "releaseDrawingSurface";
        case Step::DestroyWindow:
            return "destroyWindow";
        case Step::StopWindowSystem:
            return "stopWindowSystem";
    }
    return "?";
}

void reset() {
    state() = FakeState{};
    // The counter lives outside FakeState, so the assignment above does not touch it.
    wakeUpCount = 0;
}

void failAt(Step step) {
    state().failing.insert(step);
}

void queueEvents(const std::vector<platform::Event>& events) {
    // Replaces what was still queued; it does not add to it.
    state().events.assign(events.begin(), events.end());
}

void setProgramFolder(const std::string& folder) {
    state().programFolder = folder;
}

// The reference is to the live log: later steps add to it and reset empties it.
const std::vector<std::string>& log() {
    return state().log;
}

int framesPresented() {
    return state().frames;
}

void runWhileWaiting(std::function<void()> action) {
    state().whileWaiting = std::move(action);
}

int wakeUps() {
    return wakeUpCount;
}

platform::PixelSize createdWindowSize() {
    return state().windowSize;
}

}  // namespace fake_platform

namespace platform {

std::optional<std::uint16_t> userInterfaceLanguageId() {
    return std::nullopt;
}

std::string programFolder() {
    return state().programFolder;
}

void connectConsole() {}

bool connectDisplay(std::string& problem) {
    if (fails(Step::ConnectDisplay)) {
        problem = "the fake port was told to have none";
        return false;
    }
    // Logged but not marked as held, because no step here releases it; setPixelFormat does the
    // same.
    state().log.emplace_back(fake_platform::nameOf(Step::ConnectDisplay));
    return true;
}

bool startWindowSystem() {
    return acquire(Step::StartWindowSystem);
}

bool createWindow(std::string_view, int clientWidth, int clientHeight) {
    // Stored before the step can fail, so createdWindowSize gives the size asked for even when no
    // window was made.
    state().windowSize = {clientWidth, clientHeight};
    return acquire(Step::CreateWindow);
}

bool acquireDrawingSurface() {
    return acquire(Step::AcquireDrawingSurface);
}

bool setPixelFormat() {
    if (fails(Step::SetPixelFormat)) {
        return false;
    }
    state().log.emplace_back(fake_platform::nameOf(Step::SetPixelFormat));
    return true;
}

bool createGlContext() {
    return acquire(Step::CreateGlContext);
}

bool makeGlContextCurrent() {
    return acquire(Step::MakeGlContextCurrent);
}

void showWindow() {
    state().log.emplace_back("showWindow");
}

void swapBuffers() {
    ++state().frames;
    // Counts towards the limit in pollEvent; a wait or a taken event puts it back to 0.
    ++state().framesWithoutWait;
}

void setFullscreen(bool fullscreen) {
    state().fullscreen = fullscreen;
    state().log.emplace_back(fullscreen ? "setFullscreen on" : "setFullscreen off");
}

bool isFullscreen() {
    return state().fullscreen;
}

PixelSize drawableSize() {
    // The size passed to createWindow, which setFullscreen leaves as it is.
    return state().windowSize;
}

bool releaseGlContext() {
    return release(Step::ReleaseGlContext, Step::MakeGlContextCurrent);
}

bool deleteGlContext() {
    return release(Step::DeleteGlContext, Step::CreateGlContext);
}

bool releaseDrawingSurface() {
    return release(Step::ReleaseDrawingSurface, Step::AcquireDrawingSurface);
}

bool destroyWindow() {
    return release(Step::DestroyWindow, Step::CreateWindow);
}

// Always logged: the class is unregistered whether or not it was registered,
// so a second teardown shows as a second entry.
bool stopWindowSystem() {
    state().held.erase(Step::StartWindowSystem);
    state().log.emplace_back(fake_platform::nameOf(Step::StopWindowSystem));
    return !fails(Step::StopWindowSystem);
}

bool pollEvent(Event& event) {
    FakeState& fake = state();
    // No event comes before the first frame. After that, one wait allows one event: taking it
    // clears waited, so the next call answers false and the loop goes on to draw or wait. A loop
    // that never waits gets an event once it has presented 100 frames since the last one.
    if (fake.frames == 0 || (!fake.waited && fake.framesWithoutWait < kFramesBeforeAnEventAnyway)) {
        return false;
    }
    fake.waited = false;
    fake.framesWithoutWait = 0;
    // With the queue empty the answer is still true, with a default Event, and each such call adds
    // this entry to the log.
    if (fake.events.empty()) {
        fake.log.emplace_back("events used up");
        event = Event{};
        return true;
    }
    event = fake.events.front();
    fake.events.pop_front();
    return true;
}

void waitForEvent(std::uint64_t deadlineMicroseconds) {
    FakeState& fake = state();
    // The clock jumps and no time really passes: a deadline of 533000 sets now to 533000, while a
    // wait with no deadline at 533000 moves it to 633000.
    fake.now = deadlineMicroseconds == kNoDeadline ? fake.now + kEventAloneMicroseconds
                                                   : deadlineMicroseconds;
    fake.waited = true;
    fake.framesWithoutWait = 0;
    // Runs last, so the action already sees the time at which the wait ended.
    fake.whileWaiting();
}

void wakeEventLoop() {
    // Only counted, for wakeUps to report; waitForEvent does not look at it. The counter is
    // atomic, so this call needs no lock from the timer thread.
    ++wakeUpCount;
}

std::uint64_t nowMicroseconds() {
    return state().now;
}

double refreshRateHz() {
    return 60.0;
}

// No pad is looked for, so pad events arrive only if they were put in with queueEvents.
void openGamepads() {}

void closeGamepads() {}

KeyRepeat keyRepeat() {
    // Half a second before the first repeat, then 33 milliseconds between repeats.
    return {500000, 33000};
}

void showMessageBox(std::string_view caption, std::string_view text) {
    // Boxes share the log with the steps, so their order shows: a message shown after a teardown
    // stands below the releases.
    state().log.push_back("box " + std::string(caption) + ": " + std::string(text));
}

void openSoundPlayer() {
    state().log.emplace_back("openSoundPlayer");
}

void playSound(const std::uint8_t*, std::uint32_t) {}

void closeSoundPlayer() {
    state().log.emplace_back("closeSoundPlayer");
}

void nameCurrentThread(const char*) {}

FontHandle createFont(const FontRequest&) {
    // No font is made, so callers hold a null handle; deleteFont and rasteriseLine here ignore the
    // handle they are given.
    return nullptr;
}

void deleteFont(FontHandle) {}

LineRaster rasteriseLine(FontHandle, std::u16string_view) {
    return {};
}

}  // namespace platform
