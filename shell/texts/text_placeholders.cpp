/*
 * Copies a message from left to right and swaps each braced name for its value. Inserted values
 * are not searched again, so braces inside a value stay as they are.
 */
#include "shell/texts/text_placeholders.h"

#include <algorithm>

namespace {

// The pointer leads into the caller's list and is good only while that list lives.
const Placeholder* valueNamed(std::string_view name, std::initializer_list<Placeholder> values) {
    const auto found = std::find_if(values.begin(), values.end(), [name](const Placeholder& value) {
        return value.name == name;
    });
    return found == values.end() ? nullptr : found;
}

}  // namespace

std::string fillPlaceholders(std::string_view text, std::initializer_list<Placeholder> values) {
    std::string filled;
    std::size_t at = 0;
    for (std::size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', at)) {
        const std::size_t close = text.find('}', open);
        // An opening brace that is never closed is plain text, copied with the rest after the
        // loop.
        if (close == std::string_view::npos) {
            break;
        }
        filled += text.substr(at, open - at);
        const Placeholder* value = valueNamed(text.substr(open + 1, close - open - 1), values);
        filled +=
            value != nullptr ? std::string_view(value->value) : text.substr(open, close + 1 - open);
        at = close + 1;
    }
    filled += text.substr(at);
    return filled;
}
