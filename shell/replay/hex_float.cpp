/*
 * Turns a float into hexadecimal text without rounding and reads such text back. Writing copies
 * the bits into an integer, splits off sign, exponent and fraction, and lets fractionDigits and
 * exponentText spell the last two. Reading takes off one minus sign, then magnitudeOf splits the
 * rest at the "p" and rebuilds the value from its digits and the power of two. The functions share
 * no state, and text that does not fit the form comes back as an empty optional.
 */
#include "shell/replay/hex_float.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// A float's 23 stored fraction bits, shifted to fill six hex digits.
constexpr int kFractionDigits = 6;
constexpr std::uint32_t kFractionBits = 0x7fffff;
constexpr int kExponentBias = 127;
constexpr int kSmallestExponent = 1 - kExponentBias;

constexpr std::string_view kHexDigits = "0123456789abcdef";

// The 23 bits move up one so that they fill six digits: 0x400000, the fraction of 1.5, becomes
// 800000 and is trimmed to "8". A fraction of 0 trims to nothing, and the caller then leaves out
// the point.
std::string fractionDigits(std::uint32_t fraction) {
    std::uint32_t shifted = fraction << 1;
    std::string digits;
    for (int digit = kFractionDigits - 1; digit >= 0; --digit) {
        digits += kHexDigits[(shifted >> (4 * digit)) & 0xf];
    }
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
    return digits;
}

std::string exponentText(int exponent) {
    return (exponent < 0 ? "p-" : "p+") + std::to_string(std::abs(exponent));
}

std::optional<int> hexDigitValue(char digit) {
    const std::size_t at = kHexDigits.find(digit);
    return at == std::string_view::npos ? std::nullopt : std::optional<int>(static_cast<int>(at));
}

std::optional<int> exponentOf(std::string_view text) {
    // A sign and one to four digits, so the sum below stays within int.
    if (text.size() < 2 || (text[0] != '+' && text[0] != '-') || text.size() > 5) {
        return std::nullopt;
    }
    int value = 0;
    for (const char digit : text.substr(1)) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        value = value * 10 + (digit - '0');
    }
    return text[0] == '-' ? -value : value;
}

std::optional<float> magnitudeOf(std::string_view text) {
    if (text == "inf") {
        return std::numeric_limits<float>::infinity();
    }
    if (text == "nan") {
        return std::numeric_limits<float>::quiet_NaN();
    }
    const std::size_t p = text.find('p');
    // An empty text has no "p" and stops at the first test, before text[0] is read.
    if (p == std::string_view::npos || p == 0 || (text[0] != '0' && text[0] != '1')) {
        return std::nullopt;
    }
    std::string_view fraction = text.substr(1, p - 1);
    if (!fraction.empty() && (fraction[0] != '.' || fraction.size() == 1)) {
        return std::nullopt;
    }
    fraction.remove_prefix(fraction.empty() ? 0 : 1);
    if (fraction.size() > kFractionDigits) {
        return std::nullopt;
    }
    const std::optional<int> exponent = exponentOf(text.substr(p + 1));
    if (!exponent) {
        return std::nullopt;
    }
    // "1.8p+0" gives 1 + 8/16 = 1.5. Six digits add at most 24 bits, which a double holds exactly.
    double value = text[0] - '0';
    double scale = 1.0;
    for (const char digit : fraction) {
        const std::optional<int> digitValue = hexDigitValue(digit);
        if (!digitValue) {
            return std::nullopt;
        }
        scale /= 16.0;
        value += *digitValue * scale;
    }
    return static_cast<float>(std::ldexp(value, *exponent));
}

}  // namespace

std::string hexFloatText(float value) {
    // Emscripten's C++ library has no std::bit_cast either.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const std::string sign = (bits >> 31) != 0 ? "-" : "";
    if (std::isinf(value)) {
        return sign + "inf";
    }
    if (std::isnan(value)) {
        return sign + "nan";
    }
    const int biasedExponent = static_cast<int>((bits >> 23) & 0xff);
    const std::uint32_t fraction = bits & kFractionBits;
    // Zero would otherwise take the subnormal path and come out as "0p-126".
    if (biasedExponent == 0 && fraction == 0) {
        return sign + "0p+0";
    }
    const bool subnormal = biasedExponent == 0;
    const std::string digits = fractionDigits(fraction);
    const int exponent = subnormal ? kSmallestExponent : biasedExponent - kExponentBias;
    return sign + (subnormal ? "0" : "1") + (digits.empty() ? "" : "." + digits) +
           exponentText(exponent);
}

std::optional<float> parseHexFloat(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::optional<float> magnitude = magnitudeOf(text.substr(negative ? 1 : 0));
    if (!magnitude) {
        return std::nullopt;
    }
    // Negating keeps the sign of zero, so "-0p+0" reads back as minus zero.
    return negative ? -*magnitude : *magnitude;
}
