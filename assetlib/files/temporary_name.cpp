#include "assetlib/files/temporary_name.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <random>

namespace {

constexpr char kTemporaryMark[] = ".tessork-";
template <class Char>
constexpr Char kDash[] = {Char{'-'}, Char{0}};
// A process id has at most 10 digits (a DWORD on Windows); a longer run is
// no process id and must not overflow the count.
constexpr std::ptrdiff_t kLongestProcessId = 10;

// A number nobody can guess from the names seen before. Should the system's
// source of randomness fail, a count mixed with the clock still gives every
// name of the process a new number.
std::uint64_t unpredictableNumber() {
    try {
        std::random_device source;
        return std::uint64_t{source()} << 32 | source();
    } catch (...) {
        static std::atomic<std::uint64_t> count{0};
        const auto ticks =
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        return ticks * 0x9E3779B97F4A7C15ull + count++;
    }
}

// Appends text to name at length; false when it does not fit with the
// final zero.
template <class Char>
bool appendText(std::span<Char> name, std::size_t& length, const Char* text) {
    for (; *text != Char{0}; ++text) {
        if (length + 1 >= name.size()) {
            return false;
        }
        name[length++] = *text;
    }
    return true;
}

template <class Char>
bool appendMark(std::span<Char> name, std::size_t& length) {
    Char mark[sizeof kTemporaryMark];
    for (std::size_t i = 0; i < sizeof kTemporaryMark; ++i) {
        mark[i] = static_cast<Char>(kTemporaryMark[i]);
    }
    return appendText(name, length, mark);
}

template <class Char>
bool appendNumber(std::span<Char> name, std::size_t& length, std::uint64_t number) {
    Char digits[21] = {};  // the 20 digits of UINT64_MAX and the final zero
    std::size_t first = 20;
    do {
        digits[--first] = static_cast<Char>('0' + number % 10);
        number /= 10;
    } while (number != 0);
    return appendText(name, length, digits + first);
}

template <class Char>
bool writeTemporaryName(std::span<Char> name, const Char* prefix, long process) {
    std::size_t length = 0;
    const bool fits =
        !name.empty() && appendText(name, length, prefix) && appendMark(name, length) &&
        appendNumber(name, length, static_cast<std::uint64_t>(process)) &&
        appendText(name, length, kDash<Char>) && appendNumber(name, length, unpredictableNumber());
    if (fits) {
        name[length] = Char{0};
    }
    return fits;
}

template <class Char>
bool isDigit(Char c) {
    return c >= Char{'0'} && c <= Char{'9'};
}

// Skips a run of at least one decimal digit; nothing when there is none.
template <class Char>
const Char* afterDigits(const Char* text) {
    const Char* end = text;
    while (isDigit(*end)) {
        ++end;
    }
    return end == text ? nullptr : end;
}

// Where the last mark in fileName begins, or nothing.
template <class Char>
const Char* lastMark(const Char* fileName) {
    const Char* found = nullptr;
    for (const Char* at = fileName; *at != Char{0}; ++at) {
        std::size_t matched = 0;
        while (kTemporaryMark[matched] != '\0' &&
               at[matched] == static_cast<Char>(kTemporaryMark[matched])) {
            ++matched;
        }
        if (kTemporaryMark[matched] == '\0') {
            found = at;
        }
    }
    return found;
}

template <class Char>
long processOfName(const Char* fileName) {
    const Char* mark = lastMark(fileName);
    if (mark == nullptr) {
        return 0;
    }
    const Char* processDigits = mark + (sizeof kTemporaryMark - 1);
    const Char* dash = afterDigits(processDigits);
    if (dash == nullptr || *dash != Char{'-'}) {
        return 0;
    }
    const Char* end = afterDigits(dash + 1);
    if (end == nullptr || *end != Char{0} || dash - processDigits > kLongestProcessId) {
        return 0;
    }
    long process = 0;
    for (const Char* digit = processDigits; digit != dash; ++digit) {
        process = process * 10 + static_cast<long>(*digit - Char{'0'});
    }
    return process;
}

}  // namespace

bool nextTemporaryName(std::span<char> name, const char* prefix, long process) {
    return writeTemporaryName(name, prefix, process);
}

bool nextTemporaryName(std::span<wchar_t> name, const wchar_t* prefix, long process) {
    return writeTemporaryName(name, prefix, process);
}

long processOfTemporaryName(const char* fileName) {
    return processOfName(fileName);
}

long processOfTemporaryName(const wchar_t* fileName) {
    return processOfName(fileName);
}
