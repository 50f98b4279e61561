/*
 * Checks a name as a whole first, then component by component, and returns the first reason found
 * as a string literal that the caller must not free.
 */
#include "assetlib/archive/safe_entry_name.h"

#include <algorithm>

const char* unsafePathReason(std::string_view name) {
    if (name.empty()) {
        return "the name is empty";
    }
    if (name.front() == '/') {
        return "the name is an absolute path";
    }
    if (name.find('\\') != std::string_view::npos) {
        return "the name holds a backslash";
    }
    // The bound includes name.size() so that a trailing slash is caught: "a/" gives "a", then an
    // empty component at 2.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view component = name.substr(start, end - start);
        if (component == "..") {
            return "the name leads out of the target folder with '..'";
        }
        if (component.empty() || component == ".") {
            return "the name has an empty or '.' component";
        }
        start = end + 1;
    }
    return nullptr;
}
