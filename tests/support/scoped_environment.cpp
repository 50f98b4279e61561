#include "scoped_environment.h"

#include <cstdlib>

namespace {

std::optional<std::string> valueOf(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

void put(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
    // An empty value removes the variable on Windows.
    ::_putenv_s(name.c_str(), value.value_or("").c_str());
#else
    if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
    } else {
        ::unsetenv(name.c_str());
    }
#endif
}

}  // namespace

ScopedEnvironment::~ScopedEnvironment() {
    for (auto it = previous_.rbegin(); it != previous_.rend(); ++it) {
        put(it->first, it->second);
    }
}

void ScopedEnvironment::set(const std::string& name, const std::optional<std::string>& value) {
    previous_.emplace_back(name, valueOf(name));
    put(name, value);
}
