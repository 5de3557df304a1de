/*
 * Converts between microseconds since the epoch and calendar fields in UTC or the system's local
 * zone, and reads and writes ISO 8601 text. Conversions go through day counts in a proleptic
 * Gregorian calendar, done in 128-bit arithmetic where fields may be huge. Local wall-clock times
 * are turned into instants by looking up the zone's offset with localtime_r. A time that the zone
 * skipped keeps the requested fields through a stored correction. Parsing first splits text into
 * fields with a small backtracking scanner, then normalises them like the constructors do.
 */
#include "foundation/date_time.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "foundation/errors.h"

namespace foundation {

namespace {

constexpr int64_t kMicrosPerSecond = 1'000'000;
constexpr int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;

// Division that rounds toward minus infinity: floorDiv(-7, 2) is -7/2 = -3, the remainder is not
// zero and the signs differ, so -4; floorMod(-7, 2) is then -7 - (-8) = 1. Negative instants need
// this so that a time before the epoch falls on the earlier day.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t floorMod(int64_t a, int64_t b) { return a - floorDiv(a, b) * b; }

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Counts years from March so that a leap day is the last day of its year. Traced for 1970-01-01:
  // y = 1969, era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  const int64_t era = floorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void civilFromDays(int64_t z, int64_t& y, int& m, int& d) {
  // The inverse of daysFromCivil: day 0 gives era 4, doe 135080, yoe 369, doy 306, mp 10, so day
  // 1, month 1, year 369 + 1600 + 1 = 1970.
  z += 719468;
  const int64_t era = floorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2);
}

bool inRange(int64_t micros) {
  return micros >= -DateTime::maxMicrosecondsSinceEpoch && micros <= DateTime::maxMicrosecondsSinceEpoch;
}

// Microseconds of a wall-clock time read as UTC, with normalised fields; nothing when it cannot be held.
std::optional<int64_t> wallMicros(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute,
                                  int64_t second, int64_t millisecond, int64_t microsecond) {
  using Wide = __int128;
  // Normalises the month before looking it up: month 13 adds floorDiv(12, 12) = 1 year and becomes
  // month 1; month 0 subtracts one year and becomes month 12. Day, hour and smaller fields are not
  // normalised here but simply added as offsets, so day 0 is the last day of the previous month.
  year += floorDiv(month - 1, 12);
  month = floorMod(month - 1, 12) + 1;
  // Years this far out lie far outside the representable range anyway; the bound keeps
  // daysFromCivil inside int64.
  if (year > 100'000'000 || year < -100'000'000) return std::nullopt;
  const Wide days = Wide(daysFromCivil(year, month, 1)) + day - 1;
  const Wide micros = days * kMicrosPerDay + Wide(hour) * 3'600 * kMicrosPerSecond +
                      Wide(minute) * 60 * kMicrosPerSecond + Wide(second) * kMicrosPerSecond +
                      Wide(millisecond) * 1000 + microsecond;
  // The slack of two days lets callers test the result against the range themselves, and still
  // leaves the value well within int64, so the cast and their arithmetic of one day either way
  // cannot overflow.
  constexpr Wide limit = Wide(DateTime::maxMicrosecondsSinceEpoch) + 2 * kMicrosPerDay;
  if (micros > limit || micros < -limit) return std::nullopt;
  return static_cast<int64_t>(micros);
}

// Offset of local time from UTC, in seconds, at the given UTC instant.
int64_t localOffsetAt(int64_t utcSeconds) {
  std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm tm{};
  // A failed lookup is read as an offset of zero, that is UTC.
  if (!localtime_r(&t, &tm)) return 0;
  return tm.tm_gmtoff;
}

// The UTC instant of a local wall-clock time, and how far a wall-clock time that the zone skipped was moved
// forward to exist.
struct LocalInstant {
  int64_t micros;
  int64_t skipped;
};

LocalInstant localWallToUtc(int64_t wall) {
  const int64_t wallSeconds = floorDiv(wall, kMicrosPerSecond);
  const int64_t fraction = wall - wallSeconds * kMicrosPerSecond;
  // Two rounds settle the offset except inside a transition.
  const int64_t first = localOffsetAt(wallSeconds);
  // The offset at the wall time read as UTC can differ from the offset at the true instant;
  // looking up again at the instant that first offset gives settles it unless the two straddle a
  // transition.
  const int64_t second = localOffsetAt(wallSeconds - first);
  const int64_t guess = wallSeconds - second;
  if (guess + localOffsetAt(guess) == wallSeconds) return {guess * kMicrosPerSecond + fraction, 0};
  // A gap: the wall-clock time never showed. Read it with the offset before the gap (the smaller one),
  // which gives the instant as far after the gap's start as the time asked for.
  const int64_t forward = wallSeconds - std::min(first, second);
  const int64_t skipped = forward + localOffsetAt(forward) - wallSeconds;
  // No positive skip means the offsets did not describe a gap, so the rounds' guess is used as it
  // is.
  if (skipped <= 0) return {guess * kMicrosPerSecond + fraction, 0};
  return {forward * kMicrosPerSecond + fraction, skipped * kMicrosPerSecond};
}

std::string fourDigitYear(int64_t year) {
  char buf[32];
  if (year < 0) {
    // The sign goes before the padding, so -5 gives "-0005" rather than "00-5".
    std::snprintf(buf, sizeof buf, "-%04lld", static_cast<long long>(-year));
  } else {
    std::snprintf(buf, sizeof buf, "%04lld", static_cast<long long>(year));
  }
  return buf;
}

std::string isoYear(int64_t year) {
  // Years beyond four digits take a sign and six digits, as in "+012345".
  if (year >= -9999 && year <= 9999) return fourDigitYear(year);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%c%06lld", year < 0 ? '-' : '+', static_cast<long long>(year < 0 ? -year : year));
  return buf;
}

std::string timeText(int64_t year, int month, int day, char separator, int hour, int minute, int second, int ms,
                     int us, bool utc, bool sixDigitYears) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "-%02d-%02d%c%02d:%02d:%02d.%03d", month, day, separator, hour, minute, second, ms);
  std::string text = (sixDigitYears ? isoYear(year) : fourDigitYear(year)) + buf;
  // Milliseconds always print three digits; microseconds add three more only when not zero, so 5
  // ms and 7 µs give ".005007".
  if (us != 0) {
    std::snprintf(buf, sizeof buf, "%03d", us);
    text += buf;
  }
  if (utc) text += 'Z';
  return text;
}

// Reads ISO 8601 texts of the grammar
//   [+-]?\d{4,6} -? \d\d -? \d\d
//   ( [ T] \d\d ( :? \d\d ( :? \d\d ( [.,] \d+ )? )? )? ( ' '?[zZ] | ' '?[-+] \d\d ( :? \d\d )? )? )?
// as a backtracking regular-expression engine matches it: the year takes six, five or four digits, and the
// first length that lets the rest match wins. Every later choice is settled by the next character.
struct IsoFields {
  int64_t year = 0;
  // fraction holds microseconds; fields are not range-checked here, so a month of 13 is rolled
  // over later by wallMicros.
  int64_t month = 0, day = 0, hour = 0, minute = 0, second = 0, fraction = 0;
  bool hasZone = false;
  // Signed minutes east of UTC; only meaningful when hasZone is set.
  int64_t offsetMinutes = 0;
};

// A cursor over the text that never reads past its end; every helper either consumes what it
// matched or reports false.
class IsoScanner {
 public:
  IsoScanner(std::string_view text, std::size_t pos) : _text(text), _pos(pos) {}

  bool atEnd() const { return _pos == _text.size(); }
  bool peek(char c) const { return _pos < _text.size() && _text[_pos] == c; }
  bool peekDigit() const { return _pos < _text.size() && _text[_pos] >= '0' && _text[_pos] <= '9'; }
  bool accept(char c) {
    if (!peek(c)) return false;
    ++_pos;
    return true;
  }
  // Exactly two digits.
  bool twoDigits(int64_t& out) {
    if (_pos + 2 > _text.size() || !isDigit(_text[_pos]) || !isDigit(_text[_pos + 1])) return false;
    out = (_text[_pos] - '0') * 10 + (_text[_pos + 1] - '0');
    _pos += 2;
    return true;
  }
  // One or more digits; the first six give the microseconds.
  bool fraction(int64_t& out) {
    if (!peekDigit()) return false;
    out = 0;
    // Always runs six rounds so that short fractions are scaled: "5" becomes 500000 microseconds.
    // Digits after the sixth are skipped, not rounded, so "1234567" gives 123456.
    for (int i = 0; i < 6; ++i) {
      out *= 10;
      if (peekDigit()) out += _text[_pos++] - '0';
    }
    while (peekDigit()) ++_pos;
    return true;
  }
  // An optional separator followed by two digits; nothing is consumed when they are not there.
  bool optionalPair(char separator, int64_t& out) {
    const std::size_t start = _pos;
    accept(separator);
    if (twoDigits(out)) return true;
    // Rolls back a separator that had no digits after it, so a later rule sees it.
    _pos = start;
    return false;
  }

 private:
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }
  std::string_view _text;
  std::size_t _pos;
};

// Everything after the year, up to the end of the text.
bool scanAfterYear(IsoScanner& in, IsoFields& f) {
  // The separators are optional one by one, so "yyyy-MMdd" is accepted as well.
  in.accept('-');
  if (!in.twoDigits(f.month)) return false;
  in.accept('-');
  if (!in.twoDigits(f.day)) return false;
  if (in.atEnd()) return true;
  if (!in.accept('T') && !in.accept(' ')) return false;
  if (!in.twoDigits(f.hour)) return false;
  // The && chain tries seconds only after minutes and a fraction only after seconds, so a fraction
  // after hours alone is left for the zone rule, which then fails.
  if (in.optionalPair(':', f.minute) && in.optionalPair(':', f.second) && (in.peek('.') || in.peek(','))) {
    if (!in.accept('.')) in.accept(',');
    if (!in.fraction(f.fraction)) return false;
  }
  if (in.atEnd()) return true;
  // A single optional space may come before the zone.
  in.accept(' ');
  if (in.accept('z') || in.accept('Z')) {
    f.hasZone = true;
  } else if (in.peek('+') || in.peek('-')) {
    const bool negative = in.accept('-');
    if (!negative) in.accept('+');
    int64_t hours = 0, minutes = 0;
    if (!in.twoDigits(hours)) return false;
    // The minutes of an offset are optional: "+05" gives 300 minutes.
    in.optionalPair(':', minutes);
    f.hasZone = true;
    f.offsetMinutes = (negative ? -1 : 1) * (hours * 60 + minutes);
  } else {
    return false;
  }
  return in.atEnd();
}

std::optional<IsoFields> parseIsoFields(std::string_view text) {
  std::size_t digitsStart = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
  std::size_t run = 0;
  while (digitsStart + run < text.size() && run < 6 && text[digitsStart + run] >= '0' &&
         text[digitsStart + run] <= '9') {
    ++run;
  }
  // With fewer than four year digits the loop does not run and parsing fails. For "12345678", six
  // digits leave "78" without a day and five digits leave a single "8", so the year 1234 with
  // month 56 and day 78 wins and is normalised later.
  for (std::size_t length = run; length >= 4; --length) {
    IsoFields fields;
    for (std::size_t i = 0; i < length; ++i) fields.year = fields.year * 10 + (text[digitsStart + i] - '0');
    // The sign is applied after the digits are read; a leading '+' leaves the year as it is.
    if (text[0] == '-') fields.year = -fields.year;
    IsoScanner in(text, digitsStart + length);
    if (scanAfterYear(in, fields)) return fields;
  }
  return std::nullopt;
}

}  // namespace

DateTime DateTime::fromMicrosecondsSinceEpoch(int64_t microseconds, bool isUtc) {
  if (!inRange(microseconds)) {
    throw RangeError("Value out of range. Microseconds since epoch: " + std::to_string(microseconds));
  }
  return DateTime(microseconds, isUtc);
}

DateTime DateTime::fromMillisecondsSinceEpoch(int64_t milliseconds, bool isUtc) {
  // Checking milliseconds before multiplying keeps the product inside int64.
  if (milliseconds < -maxMillisecondsSinceEpoch || milliseconds > maxMillisecondsSinceEpoch) {
    throw RangeError("Value out of range. Milliseconds since epoch: " + std::to_string(milliseconds));
  }
  return DateTime(milliseconds * 1000, isUtc);
}

DateTime DateTime::utc(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute, int64_t second,
                       int64_t millisecond, int64_t microsecond) {
  auto wall = wallMicros(year, month, day, hour, minute, second, millisecond, microsecond);
  // Throws RangeError also when wallMicros gives up on fields that cannot be held.
  if (!wall || !inRange(*wall)) throw RangeError("Date-time out of range");
  return DateTime(*wall, true);
}

DateTime DateTime::local(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute, int64_t second,
                         int64_t millisecond, int64_t microsecond) {
  auto wall = wallMicros(year, month, day, hour, minute, second, millisecond, microsecond);
  // Requires a day of margin on both sides, because no zone offset reaches a whole day, so the
  // conversion stays inside the range and within int64.
  if (!wall || !inRange(*wall + kMicrosPerDay) || !inRange(*wall - kMicrosPerDay)) {
    throw RangeError("Date-time out of range");
  }
  const LocalInstant instant = localWallToUtc(*wall);
  // The instant is checked again, since the offset can still push it past the edge.
  if (!inRange(instant.micros)) throw RangeError("Date-time out of range");
  return DateTime(instant.micros, false, instant.skipped);
}

DateTime DateTime::now() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  // The current instant is always a local value.
  return DateTime(std::chrono::duration_cast<std::chrono::microseconds>(since).count(), false);
}

std::optional<DateTime> DateTime::tryParse(std::string_view text) {
  const auto fields = parseIsoFields(text);
  if (!fields) return std::nullopt;
  auto wall = wallMicros(fields->year, fields->month, fields->day, fields->hour, fields->minute, fields->second, 0,
                         fields->fraction);
  if (!wall) return std::nullopt;
  int64_t micros = *wall;
  int64_t skipped = 0;
  if (fields->hasZone) {
    // A zone such as "+02:00" says the wall time is two hours ahead of UTC, so 120 minutes are
    // subtracted. A text with any zone gives a UTC value; one without is read as local time.
    micros -= fields->offsetMinutes * 60 * kMicrosPerSecond;
  } else {
    if (!inRange(micros + kMicrosPerDay) || !inRange(micros - kMicrosPerDay)) return std::nullopt;
    const LocalInstant instant = localWallToUtc(micros);
    micros = instant.micros;
    skipped = instant.skipped;
  }
  if (!inRange(micros)) return std::nullopt;
  return DateTime(micros, fields->hasZone, skipped);
}

// Rounds toward minus infinity: -1 microsecond is millisecond -1, not 0.
int64_t DateTime::millisecondsSinceEpoch() const { return floorDiv(_micros, 1000); }

DateTime::Fields DateTime::fields() const {
  int64_t wall = _micros;
  // A local value adds the zone's offset at its own instant and takes off the correction for a
  // skipped time.
  if (!_isUtc) wall += localOffsetAt(floorDiv(_micros, kMicrosPerSecond)) * kMicrosPerSecond - _skipped;
  const int64_t days = floorDiv(wall, kMicrosPerDay);
  // Non-negative because days is floored, so times before the epoch still give hours from 0 to 23.
  const int64_t inDay = wall - days * kMicrosPerDay;
  Fields f{};
  civilFromDays(days, f.year, f.month, f.day);
  const int64_t seconds = inDay / kMicrosPerSecond;
  f.hour = static_cast<int>(seconds / 3600);
  f.minute = static_cast<int>(seconds / 60 % 60);
  f.second = static_cast<int>(seconds % 60);
  const int64_t sub = inDay % kMicrosPerSecond;
  f.millisecond = static_cast<int>(sub / 1000);
  f.microsecond = static_cast<int>(sub % 1000);
  // Day 0 gives floorMod(3, 7) + 1 = 4, counting Monday as 1.
  f.weekday = static_cast<int>(floorMod(days + 3, 7)) + 1;  // 1970-01-01 was a Thursday
  return f;
}

// Every accessor recomputes all fields, and a local value looks up its zone offset each time.
int64_t DateTime::year() const { return fields().year; }
int DateTime::month() const { return fields().month; }
int DateTime::day() const { return fields().day; }
int DateTime::hour() const { return fields().hour; }
int DateTime::minute() const { return fields().minute; }
int DateTime::second() const { return fields().second; }
int DateTime::millisecond() const { return fields().millisecond; }
int DateTime::microsecond() const { return fields().microsecond; }
int DateTime::weekday() const { return fields().weekday; }

DateTime DateTime::addMicroseconds(int64_t microseconds) const {
  // Keeps the zone kind but not a skipped-time correction, and throws RangeError when the sum
  // leaves the range.
  return fromMicrosecondsSinceEpoch(_micros + microseconds, _isUtc);
}

std::string DateTime::toIso8601String() const {
  const Fields f = fields();
  return timeText(f.year, f.month, f.day, 'T', f.hour, f.minute, f.second, f.millisecond, f.microsecond, _isUtc,
                  true);
}

std::string DateTime::toString() const {
  const Fields f = fields();
  return timeText(f.year, f.month, f.day, ' ', f.hour, f.minute, f.second, f.millisecond, f.microsecond, _isUtc,
                  false);
}

std::string DateTime::formatDate() const {
  const Fields f = fields();
  char buf[16];
  std::snprintf(buf, sizeof buf, "-%02d-%02d", f.month, f.day);
  return fourDigitYear(f.year) + buf;
}

}  // namespace foundation
