#include "shell/frame/scene_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

SceneLayout layoutScene(int width, int height) {
    if (width <= 0 || height <= 0) {
        return {0, 0, 0, 0, 0.0};
    }
    SceneLayout layout;
    // Wider than 4:3: the height fills and bars stand at the sides; else the
    // width fills and bars stand above and below. Integer maths keeps the
    // exact cases exact.
    const long long wide = static_cast<long long>(width) * kSceneHeight;
    const long long tall = static_cast<long long>(height) * kSceneWidth;
    if (wide >= tall) {
        layout.height = height;
        layout.width = static_cast<int>((tall + kSceneHeight / 2) / kSceneHeight);
    } else {
        layout.width = width;
        layout.height = static_cast<int>((wide + kSceneWidth / 2) / kSceneWidth);
    }
    layout.x = (width - layout.width) / 2;
    layout.y = (height - layout.height) / 2;
    layout.scale = static_cast<double>(layout.height) / kSceneHeight;
    return layout;
}

int scaledFontHeight(int height, double scale) {
    const int pixels = std::max(1, static_cast<int>(std::lround(std::abs(height) * scale)));
    return height < 0 ? -pixels : pixels;
}
