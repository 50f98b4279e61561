// The game's one window with its OpenGL context: building it step by step,
// tearing it down, and the projection for its client size.
#pragma once

#include <string_view>

#include "assetlib/tessork.h"

inline constexpr int kClientWidth = 800;
inline constexpr int kClientHeight = 600;

// How the window opens: its client size in the desktop's units (scaled by
// the monitor's DPI where the system scales), and whether it starts as a
// fullscreen window.
struct WindowOptions {
    int width = kClientWidth;
    int height = kClientHeight;
    bool fullscreen = false;

    bool operator==(const WindowOptions&) const = default;
};

// Creates the window and the context, shows the window, sets the projection
// and prepares the renderer from the verified archive (none: no usable
// archive was found, which fails as a damaged one does). On a failure,
// undoes what was done, shows the failure's message and answers false; the
// renderer's box adds dataProblem as a line of its own.
bool createGameWindow(const XQArchive* archive, const WindowOptions& window = {},
                      std::string_view dataProblem = {});

// Releases the context, the drawing surface, the window and the window
// system, in that order, showing a message for each step that fails.
void destroyGameWindow();

// Viewport and 45-degree perspective for a drawable of this size in pixels:
// the scene keeps its 800 x 600 layout in the largest 4:3 area that fits,
// and its text is drawn at the matching size.
void resizeScene(int width, int height);
