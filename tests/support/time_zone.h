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

// Days whose local midnight never showed: the clocks jumped from 00:00 to 01:00, or (Apia) the whole day was
// skipped. A date read and written under the zone must come back as the same day.
struct SkippedMidnight {
  const char* zone;
  const char* date;  // "yyyy-MM-dd"
  int year, month, day;
};
inline const SkippedMidnight kSkippedMidnights[] = {
    {"America/Sao_Paulo", "2018-11-04", 2018, 11, 4}, {"America/Santiago", "2018-08-12", 2018, 8, 12},
    {"America/Havana", "2018-03-11", 2018, 3, 11},    {"America/Asuncion", "2023-10-01", 2023, 10, 1},
    {"Pacific/Apia", "2011-12-30", 2011, 12, 30},
};

}  // namespace test_support
