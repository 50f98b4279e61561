// Text as the Win32 wide-character calls take it.
#pragma once

#include <string>
#include <string_view>

namespace win32 {

// UTF-8 to UTF-16; bytes that are not UTF-8 become U+FFFD.
std::wstring wideFromUtf8(std::string_view text);

// The game's own UTF-16 text; wchar_t is a UTF-16 unit on Windows.
std::wstring wideFromUtf16(std::u16string_view text);

}  // namespace win32
