// Where the scene goes in a drawable of any size: the scene is laid out for
// 800 x 600 and shown in the largest 4:3 rectangle that fits, centred, with
// black bars on the two sides that are left over.
#pragma once

// The scene's own size, in the units its layout was made for.
inline constexpr int kSceneWidth = 800;
inline constexpr int kSceneHeight = 600;

struct SceneLayout {
    // The 4:3 rectangle in drawable pixels, from the bottom left corner as
    // OpenGL counts them.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Drawable pixels per scene unit: 1 at 800 x 600.
    double scale = 1.0;

    bool operator==(const SceneLayout&) const = default;
};

// The layout for a drawable of width x height pixels. An empty drawable (a
// minimised window) gets an empty rectangle and scale 0.
SceneLayout layoutScene(int width, int height);

// A font height scaled for the layout, rounded to whole pixels and never
// below one pixel in size; the sign (character or cell height) is kept.
int scaledFontHeight(int height, double scale);
