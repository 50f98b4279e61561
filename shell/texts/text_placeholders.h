// Messages with named places for the values they carry, such as
// "Paused, [{key}] key resumes": each language's table words a message whole,
// and the code gives only the values, so word order, spacing and
// punctuation belong to the language.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

struct Placeholder {
    std::string_view name;  // as written between the braces
    std::string value;      // UTF-8
};

// The text with every {name} replaced by its value. A name given no value
// stays as it stands, braces and all, so that a missing value shows.
std::string fillPlaceholders(std::string_view text, std::initializer_list<Placeholder> values);
