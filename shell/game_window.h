// The game's one window with its OpenGL context: building it step by step,
// tearing it down, and the projection for its client size.
#pragma once

inline constexpr int kClientWidth = 800;
inline constexpr int kClientHeight = 600;

// Creates the window and the context, shows the window, sets the projection
// and prepares the renderer from the archive at archivePath (none: no usable
// archive was found, which fails as a damaged one does). On a failure,
// undoes what was done, shows the failure's message and answers false.
bool createGameWindow(const char* archivePath);

// Releases the context, the drawing surface, the window and the window
// system, in that order, showing a message for each step that fails.
void destroyGameWindow();

// Viewport and 45-degree perspective for a client area of this size.
void resizeScene(int width, int height);
