// The masks of the lines of text at the size they are drawn at: a line is
// rasterised the first time it is drawn at a size and kept for as long as
// the size stays; a new size drops every mask and rasterises again. Lines
// that change as the game goes (the panel's clock) would add masks without
// end, so past kMaskLimit lines the cache starts afresh.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "shell/frame/text_mask.h"
#include "shell/platform/platform.h"

class TextMaskCache {
  public:
    // Renders one line at a font height (negative: character height).
    using Rasteriser = std::function<platform::LineRaster(int fontHeight, std::u16string_view)>;

    static constexpr std::size_t kMaskLimit = 256;

    explicit TextMaskCache(Rasteriser rasterise);

    const TextMask& maskOf(int fontHeight, std::u16string_view text);

  private:
    Rasteriser rasterise_;
    int fontHeight_ = 0;
    std::unordered_map<std::u16string, TextMask> masks_;
};
