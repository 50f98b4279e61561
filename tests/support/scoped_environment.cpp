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
    // Not safe beside threads that read the environment: a test changes it
    // on its main thread, before it starts other threads or after it has
    // joined them.
    if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);  // NOLINT(concurrency-mt-unsafe): see above
    } else {
        ::unsetenv(name.c_str());  // NOLINT(concurrency-mt-unsafe): see above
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
