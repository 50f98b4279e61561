/*
 * Looks lines up by their text alone, which is enough because the masks held at one time share one
 * font height.
 */
#include "shell/frame/text_mask_cache.h"

#include <utility>

TextMaskCache::TextMaskCache(Rasteriser rasterise) : rasterise_(std::move(rasterise)) {}

const TextMask& TextMaskCache::maskOf(int fontHeight, std::u16string_view text) {
    if (fontHeight != fontHeight_) {
        masks_.clear();
        fontHeight_ = fontHeight;
    }
    std::u16string key(text);
    auto found = masks_.find(key);
    if (found == masks_.end()) {
        if (masks_.size() >= kMaskLimit) {
            masks_.clear();
        }
        found = masks_.emplace(std::move(key), buildTextMask(rasterise_(fontHeight, text))).first;
    }
    // The reference holds until the masks are next cleared; adding other lines does not move it.
    return found->second;
}
