#pragma once
// An instant with microsecond precision that also records whether it is UTC or local time.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

class DateTime {
 public:
  // The representable range: +-8.64e15 milliseconds around the epoch.
  static constexpr int64_t maxMillisecondsSinceEpoch = 8'640'000'000'000'000;
  static constexpr int64_t maxMicrosecondsSinceEpoch = maxMillisecondsSinceEpoch * 1000;

  // 1970-01-01T00:00:00Z.
  DateTime() = default;

  // Throw RangeError outside the representable range.
  static DateTime fromMicrosecondsSinceEpoch(int64_t microseconds, bool isUtc = false);
  static DateTime fromMillisecondsSinceEpoch(int64_t milliseconds, bool isUtc = false);

  // Calendar fields are normalised (month 13 is January of the next year); throws RangeError when the
  // result lies outside the representable range.
  static DateTime utc(int64_t year, int64_t month = 1, int64_t day = 1, int64_t hour = 0, int64_t minute = 0,
                      int64_t second = 0, int64_t millisecond = 0, int64_t microsecond = 0);
  // A local time that falls into a gap of the zone (clocks jumping forward) is the first instant after the
  // gap, and its fields keep the time asked for.
  static DateTime local(int64_t year, int64_t month = 1, int64_t day = 1, int64_t hour = 0, int64_t minute = 0,
                        int64_t second = 0, int64_t millisecond = 0, int64_t microsecond = 0);
  static DateTime now();

  // ISO 8601 as "yyyy-MM-dd", optionally followed by a time, fraction and zone; nothing when the text does
  // not match or lies outside the representable range.
  static std::optional<DateTime> tryParse(std::string_view text);

  int64_t microsecondsSinceEpoch() const { return _micros; }
  int64_t millisecondsSinceEpoch() const;
  bool isUtc() const { return _isUtc; }
  DateTime toUtc() const { return DateTime(_micros, true); }
  DateTime toLocal() const { return _isUtc ? DateTime(_micros, false) : *this; }

  // Broken-down fields in this value's own zone (UTC, or the system's local zone).
  int64_t year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  int millisecond() const;
  int microsecond() const;
  int weekday() const;  // 1 = Monday ... 7 = Sunday

  DateTime addMicroseconds(int64_t microseconds) const;

  // "yyyy-MM-ddTHH:mm:ss.mmm" + microseconds when not zero + "Z" when UTC; no conversion.
  std::string toIso8601String() const;
  // "yyyy-MM-dd HH:mm:ss.mmm" + microseconds when not zero + "Z" when UTC.
  std::string toString() const;
  // The calendar date in this value's own zone as "yyyy-MM-dd".
  std::string formatDate() const;

  // Same instant and both UTC or both local. The wall-clock time kept for a skipped local time does not
  // count: two values that compare equal by compareTo() and share their zone kind are equal.
  bool operator==(const DateTime& other) const { return _micros == other._micros && _isUtc == other._isUtc; }
  // Orders by instant only.
  std::strong_ordering compareTo(const DateTime& other) const { return _micros <=> other._micros; }
  bool isBefore(const DateTime& other) const { return _micros < other._micros; }
  bool isAfter(const DateTime& other) const { return _micros > other._micros; }
  bool isAtSameMomentAs(const DateTime& other) const { return _micros == other._micros; }

 private:
  DateTime(int64_t micros, bool isUtc, int64_t skipped = 0) : _micros(micros), _isUtc(isUtc), _skipped(skipped) {}

  struct Fields {
    int64_t year;
    int month, day, hour, minute, second, millisecond, microsecond, weekday;
  };
  Fields fields() const;

  int64_t _micros = 0;
  bool _isUtc = true;
  // A local wall-clock time that the zone skipped (a gap where the clocks jump forward, even a whole day)
  // is held at the first instant after the gap, and this many microseconds are taken off again when the
  // value is broken into fields, so its calendar date and time stay those asked for. Zero otherwise.
  int64_t _skipped = 0;
};

}  // namespace foundation
