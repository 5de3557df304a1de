#pragma once
// Pins the process's local time zone for the lifetime of the object.

#include <ctime>
#include <string>

#include "support/scoped_environment.h"

namespace test_support {

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const std::string& zone) : _variable("TZ", zone) { tzset(); }
  ~ScopedTimeZone() {
    _variable.restore();
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  ScopedEnvironmentVariable _variable;
};

// Zones every date test runs under: one west of UTC, one east with summer time, UTC itself.
inline const char* const kTestTimeZones[] = {"America/New_York", "Europe/Berlin", "UTC", "Asia/Kolkata"};

}  // namespace test_support
