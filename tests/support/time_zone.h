#pragma once
// Pins the process's local time zone for the lifetime of the object.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace test_support {

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const std::string& zone) {
    if (const char* old = std::getenv("TZ")) _previous = old;
    setenv("TZ", zone.c_str(), 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (_previous) {
      setenv("TZ", _previous->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> _previous;
};

// Zones every date test runs under: one west of UTC, one east with summer time, UTC itself.
inline const char* const kTestTimeZones[] = {"America/New_York", "Europe/Berlin", "UTC", "Asia/Kolkata"};

}  // namespace test_support
