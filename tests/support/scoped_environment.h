#pragma once
// Sets or removes one environment variable of the process and restores it when the object ends.

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace test_support {

class ScopedEnvironmentVariable {
 public:
  // An absent value removes the variable.
  ScopedEnvironmentVariable(std::string name, const std::optional<std::string>& value)
      : _name(std::move(name)) {
    if (const char* old = std::getenv(_name.c_str())) _previous = old;
    set(value);
  }
  ~ScopedEnvironmentVariable() { restore(); }
  ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
  ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

  // Puts back the value from before the object; later calls do nothing.
  void restore() {
    if (_restored) return;
    _restored = true;
    set(_previous);
  }

 private:
  void set(const std::optional<std::string>& value) {
    if (value) {
      setenv(_name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(_name.c_str());
    }
  }

  std::string _name;
  std::optional<std::string> _previous;
  bool _restored = false;
};

}  // namespace test_support
