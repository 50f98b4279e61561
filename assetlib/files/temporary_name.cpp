#include "assetlib/files/temporary_name.h"

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char kTemporaryMark[] = ".tessork-";

std::atomic<unsigned> nameCounter{0};

// Skips a run of at least one decimal digit; nothing when there is none.
const char* afterDigits(const char* text) {
    const char* end = text;
    while (std::isdigit(static_cast<unsigned char>(*end))) {
        ++end;
    }
    return end == text ? nullptr : end;
}

}  // namespace

bool nextTemporaryName(std::span<char> name, const char* prefix, long process) {
    const int length = std::snprintf(name.data(), name.size(), "%s%s%ld-%u", prefix, kTemporaryMark,
                                     process, nameCounter++);
    return length >= 0 && static_cast<std::size_t>(length) < name.size();
}

long processOfTemporaryName(const char* fileName) {
    const char* mark = std::strstr(fileName, kTemporaryMark);
    while (mark != nullptr && std::strstr(mark + 1, kTemporaryMark) != nullptr) {
        mark = std::strstr(mark + 1, kTemporaryMark);
    }
    if (mark == nullptr) {
        return 0;
    }
    const char* processDigits = mark + std::strlen(kTemporaryMark);
    const char* dash = afterDigits(processDigits);
    if (dash == nullptr || *dash != '-') {
        return 0;
    }
    const char* end = afterDigits(dash + 1);
    return end != nullptr && *end == '\0' ? std::strtol(processDigits, nullptr, 10) : 0;
}
