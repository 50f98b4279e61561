// The width of UTF-8 text in columns, as a terminal shows it and as the
// game's pages measure their lines, and lines wrapped to a width.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Two columns for each wide (East Asian) character, one for every other.
std::size_t terminalWidthOf(const std::string& text);

// The text in lines of at most `columns` columns: broken after the last
// space that fits, or, where no space fits (Chinese has none) or the next
// word is longer than a line (a path), between two characters; the spaces
// at a break are dropped.
std::vector<std::string> wrappedLines(const std::string& text, std::size_t columns);
