/*
 * Translates between virtual-key codes and their text, trying the table of names first, then
 * letters and digits, then the numbered form. keyOfSpelling checks a numbered spelling by passing
 * the code back through keySpelling, which keeps one spelling per code.
 */
#include "shell/replay/replay_keys.h"

#include <array>

#include "game/virtual_keys.h"

namespace {

struct NamedKey {
    int code;
    std::string_view name;
};

constexpr std::array<NamedKey, 9> kNamedKeys{{
    {vk::Tab, "Tab"},
    {vk::Return, "Return"},
    {vk::Pause, "Pause"},
    {vk::Escape, "Escape"},
    {vk::Space, "Space"},
    {vk::Left, "Left"},
    {vk::Up, "Up"},
    {vk::Right, "Right"},
    {vk::Down, "Down"},
}};

// Virtual-key codes of letters and digits equal their ASCII characters, so a code in these ranges
// can be written as the character itself.
bool isLetterOrDigit(int code) {
    return (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
}

// "#" and the decimal code, without leading zeros.
std::optional<int> numberedCode(std::string_view digits) {
    // "0" passes, "007" and an empty text do not, and three digits cannot overflow.
    if (digits.empty() || digits.size() > 3 || (digits.size() > 1 && digits[0] == '0')) {
        return std::nullopt;
    }
    int code = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        code = code * 10 + (digit - '0');
    }
    return code <= kLargestKeyCode ? std::optional(code) : std::nullopt;
}

}  // namespace

std::string keySpelling(int virtualKey) {
    for (const NamedKey& key : kNamedKeys) {
        if (key.code == virtualKey) {
            return std::string(key.name);
        }
    }
    if (isLetterOrDigit(virtualKey)) {
        return std::string(1, static_cast<char>(virtualKey));
    }
    return "#" + std::to_string(virtualKey);
}

std::optional<int> keyOfSpelling(std::string_view spelling) {
    for (const NamedKey& key : kNamedKeys) {
        if (key.name == spelling) {
            return key.code;
        }
    }
    if (spelling.size() == 1 && isLetterOrDigit(spelling[0])) {
        return spelling[0];
    }
    if (!spelling.starts_with('#')) {
        return std::nullopt;
    }
    const std::optional<int> code = numberedCode(spelling.substr(1));
    // "#9" gives 9, which keySpelling writes as "Tab", so the texts differ and it is refused.
    if (!code || keySpelling(*code) != spelling) {
        return std::nullopt;
    }
    return code;
}
