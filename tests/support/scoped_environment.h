// Sets or removes environment variables for the life of the object, and
// puts back what was there before.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

class ScopedEnvironment {
  public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    // Sets the variable to value, or removes it when value is none.
    void set(const std::string& name, const std::optional<std::string>& value);

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> previous_;
};
