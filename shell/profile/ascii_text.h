// Small text helpers for the profile's plain-text files, which are ASCII in
// everything they define.
#pragma once

#include <string>
#include <string_view>

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b);

// The text without the spaces and tabs at either end.
std::string_view trimmed(std::string_view text);

// The text in double quotes for a diagnostic: printable ASCII as it is
// (with \ before " and \), other bytes as \xNN, and at most 40 bytes of it, so that a line of junk
// still makes one short line of output.
std::string quoted(std::string_view text);

// The text without the UTF-8 byte order mark that begins it, if it does
// (Notepad writes one).
std::string_view withoutByteOrderMark(std::string_view text);
