// What a platform port provides to the game shell: the window with its
// OpenGL context, the event pump, the buffer swap, message boxes, the sound
// player, the text rasteriser and the clock. Exactly one port is linked.
//
// The window operations follow the steps in which the shell builds and
// tears down its window, so that every step can fail on its own and be
// reported with its own message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// ---- Program ------------------------------------------------------------------

// The folder that holds the running program, as a path the file functions
// take; empty when it cannot be found.
std::string programFolder();

// The language of the user's interface as the system names it, a Windows
// language identifier (its low ten bits are the primary language); none
// where the locale's variables name it instead, as on Linux.
std::optional<std::uint16_t> userInterfaceLanguageId();

// Lets what the program prints reach the console it was started from where
// the system does not connect it by itself (a window program on Windows).
void connectConsole();

// ---- Window and OpenGL context ---------------------------------------------

// Reaches the display that windows show on. Where there is none, answers
// false with `problem` saying why, naming what was looked at (the
// environment variables that name a display).
bool connectDisplay(std::string& problem);
// Makes windows possible at all (the class); stopWindowSystem also lets go
// of the display.
bool startWindowSystem();
// Creates the hidden window centred on the screen, with a UTF-8 title and
// the given client size in the desktop's units: pixels, scaled by the
// monitor's DPI where the system scales windows. It may be resized and
// maximised.
bool createWindow(std::string_view title, int clientWidth, int clientHeight);
// Takes the window's drawing surface, held for the window's life.
bool acquireDrawingSurface();
// Gives the surface a double-buffered RGBA format with at least 16-bit
// colour and a 16-bit depth buffer.
bool setPixelFormat();
bool createGlContext();
bool makeGlContextCurrent();
// Makes the window visible, frontmost and the keyboard target.
void showWindow();
// Presents the back buffer.
void swapBuffers();

// Switches between the window and desktop fullscreen: the window covers the
// whole of its monitor without a frame, at the desktop's resolution.
void setFullscreen(bool fullscreen);
bool isFullscreen();

struct PixelSize {
    int width = 0;
    int height = 0;
};
// The size in pixels of what OpenGL draws into, which on a high-DPI screen
// may be larger than the window's size in the desktop's units.
PixelSize drawableSize();

// Teardown, in this order; each answers false when its step failed. Steps
// with nothing to release answer true.
bool releaseGlContext();  // make no context current
bool deleteGlContext();
bool releaseDrawingSurface();
bool destroyWindow();
bool stopWindowSystem();

// ---- Events -----------------------------------------------------------------

// ToggleFullscreen: F11 or Alt+Enter, which never come as keys. Hidden:
// the window was minimised or hidden. Exposed: the window is on screen and
// what it showed must be drawn again (shown, restored or uncovered).
enum class EventType {
    Size,
    FocusGained,
    FocusLost,
    Close,
    KeyDown,
    KeyUp,
    Quit,
    PadDown,
    PadUp,
    ToggleFullscreen,
    Hidden,
    Exposed
};

// A gamepad's controls, whichever pad they come from: the d-pad and the left
// stick are the four directions; the south face button confirms, the east
// one drops, the north one pauses; Start and Back (Select).
enum class PadControl { Left, Right, Up, Down, Confirm, Drop, Start, Back, Pause };
inline constexpr int kPadControlCount = 9;

struct Event {
    EventType type = EventType::Quit;
    int width = 0;  // Size: the new drawable size in pixels
    int height = 0;
    int virtualKey = 0;                        // KeyDown, KeyUp: the key's virtual-key code
    PadControl padControl = PadControl::Left;  // PadDown, PadUp: the control
};

// Takes one waiting event without waiting. System keys (with Alt held, F10)
// and keys with no virtual-key code never come out of here; F11 and
// Alt+Enter come as ToggleFullscreen, once a press.
bool pollEvent(Event& event);

// Waits until an event is waiting or the deadline of nowMicroseconds() has
// passed, whichever comes first; kNoDeadline waits for an event alone.
inline constexpr std::uint64_t kNoDeadline = UINT64_MAX;
void waitForEvent(std::uint64_t deadlineMicroseconds);

// Ends a waitForEvent of the window's thread, or the next one: callable
// from any thread. The wake-up itself is no event.
void wakeEventLoop();

// ---- Gamepads -------------------------------------------------------------------

// Starts reading gamepads: the pads present now and those plugged in later
// send PadDown and PadUp events. Without gamepad support none ever comes.
void openGamepads();
void closeGamepads();

// The keyboard's auto-repeat, which held pad directions follow.
struct KeyRepeat {
    std::uint64_t delayMicroseconds;     // from the press to the first repeat
    std::uint64_t intervalMicroseconds;  // between repeats
};
KeyRepeat keyRepeat();

// ---- Clock --------------------------------------------------------------------

std::uint64_t nowMicroseconds();
// The display's refresh rate, 60 where it is unknown.
double refreshRateHz();

// ---- Message boxes ------------------------------------------------------------

// A blocking box with one OK button; UTF-8 texts. Where no box can be shown,
// the caption and text go to standard error.
void showMessageBox(std::string_view caption, std::string_view text);

// ---- Sound --------------------------------------------------------------------

// Opens the audio output; without one every sound is silently dropped.
void openSoundPlayer();
// Plays a complete WAVE file image from memory without blocking; a new
// sound cuts off the one still playing. Callable from any thread. The bytes
// need not outlive the call. Never throws: a sound the port cannot or will
// not play (damaged, too long for an effect, more than memory allows) stays
// silent.
void playSound(const std::uint8_t* data, std::uint32_t size);
// Stops playback and closes the output; no sound plays after it returns.
void closeSoundPlayer();

// ---- Threads ------------------------------------------------------------------

// Names the calling thread (at most 15 characters), so that debuggers and
// process lists show what it is. Where threads have no names, does nothing.
void nameCurrentThread(const char* name);

// ---- Text -----------------------------------------------------------------------

struct FontRequest {
    int height;  // negative: character height in pixels
    int width;   // 0: matched to the height
    int weight;  // 400 normal
    bool italic;
    bool underline;
    bool strikeOut;
    std::u16string_view face;
    // Text the font must draw whole: where the face found for `face` lacks
    // some of its characters, the port looks for one that has them all.
    // Empty: any face will do.
    std::u16string_view coverage = {};
};

struct Font;
using FontHandle = Font*;

// The closest font the platform has, or nullptr.
FontHandle createFont(const FontRequest& request);
void deleteFont(FontHandle font);

// One line of text rendered in one bit per pixel at the line's natural
// extent: `width` x `height` pixels, rows top first, one byte a pixel,
// 1 where a character is.
struct LineRaster {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Renders `text` (UTF-16) in `font`; with no font, an empty raster.
LineRaster rasteriseLine(FontHandle font, std::u16string_view text);

}  // namespace platform
