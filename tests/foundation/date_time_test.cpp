/*
 * Checks DateTime's parser, its ISO and text writers, its local and UTC conversions and its range
 * limits. Zone-sensitive cases run once per zone of test_support::kTestTimeZones, each inside a
 * ScopedTimeZone, so a result that depends on the machine's zone fails somewhere. Texts with an
 * offset or Z must come out as UTC values and texts without one as local wall-clock values. One
 * test compares the parser with a reference regular expression over a grid of built texts,
 * deriving each expected value from the match groups. Others pin down local times skipped by a
 * clock change: they keep their date and fields, while their instant lies after the gap.
 */
#include "foundation/date_time.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "foundation/errors.h"
#include "support/time_zone.h"

using foundation::DateTime;
using test_support::ScopedTimeZone;

namespace {

struct ZonedParse {
  const char* text;
  DateTime expected;
};

TEST(DateTimeParse, TextsWithZoneGiveTheUtcInstantInEveryZone) {
  // The offset is subtracted to reach UTC: 10:00+01:00 is 09:00Z, and 09:00 -0130 is 10:30Z. Nine
  // fraction digits keep only microseconds, so 123456789 gives 123 ms and 456 µs, and ",5" gives
  // 500 ms. The last case is the largest accepted instant.
  const ZonedParse cases[] = {
      {"2024-03-05T10:00:00+01:00", DateTime::utc(2024, 3, 5, 9)},
      {"2024-03-05T09:00:00Z", DateTime::utc(2024, 3, 5, 9)},
      {"20240305T090000z", DateTime::utc(2024, 3, 5, 9)},
      {"2024-03-05T09Z", DateTime::utc(2024, 3, 5, 9)},
      {"2024-03-05 09:00:00 -0130", DateTime::utc(2024, 3, 5, 10, 30)},
      {"2024-03-05T09:00:00.123456789Z", DateTime::utc(2024, 3, 5, 9, 0, 0, 123, 456)},
      {"2024-03-05T09:00:00,5Z", DateTime::utc(2024, 3, 5, 9, 0, 0, 500)},
      {"+002024-03-05T09:00:00Z", DateTime::utc(2024, 3, 5, 9)},
      {"-0001-12-31T23:59:59Z", DateTime::utc(-1, 12, 31, 23, 59, 59)},
      {"2024-02-30T00:00:00Z", DateTime::utc(2024, 3, 1)},  // fields roll over, as the reader always did
      {"275760-09-13T00:00:00Z", DateTime::fromMillisecondsSinceEpoch(DateTime::maxMillisecondsSinceEpoch, true)},
  };
  // The expected values are fixed UTC instants, so every zone must give the same result for each
  // text.
  for (const char* zone : test_support::kTestTimeZones) {
    ScopedTimeZone tz(zone);
    for (const auto& c : cases) {
      auto parsed = DateTime::tryParse(c.text);
      ASSERT_TRUE(parsed) << c.text << " in " << zone;
      EXPECT_EQ(*parsed, c.expected) << c.text << " in " << zone;
      EXPECT_TRUE(parsed->isUtc()) << c.text;
    }
  }
}

TEST(DateTimeParse, TextsWithoutZoneGiveLocalWallClockTime) {
  for (const char* zone : test_support::kTestTimeZones) {
    ScopedTimeZone tz(zone);
    // A date alone is local midnight of that day, with hour 0 in every zone.
    auto dateOnly = DateTime::tryParse("2024-03-05");
    ASSERT_TRUE(dateOnly);
    EXPECT_FALSE(dateOnly->isUtc());
    EXPECT_EQ(*dateOnly, DateTime::local(2024, 3, 5));
    EXPECT_EQ(dateOnly->hour(), 0);
    EXPECT_EQ(dateOnly->day(), 5);

    auto summer = DateTime::tryParse("2024-07-01T12:30:15.250");
    ASSERT_TRUE(summer);
    EXPECT_EQ(summer->toIso8601String(), "2024-07-01T12:30:15.250") << zone;
  }
}

TEST(DateTimeParse, RejectsMalformedAndOutOfRangeTexts) {
  // Among these, "2024-3-5" has a one-digit month and "+1" a one-digit offset.
  // "275760-09-13T00:00:00.001Z" is one millisecond past the upper limit, and "+999999" is a year
  // beyond the range.
  for (const char* text : {"", "abc", "2024-3-5", "2024-03-05T", "2024-03-05T09:00:00+1", "2024-03-05X",
                           "275760-09-13T00:00:00.001Z", "+999999-01-01T00:00:00Z", "2024-03-05T09:00:00ZZ"}) {
    EXPECT_FALSE(DateTime::tryParse(text)) << text;
  }
}

// The reader matches texts exactly as this regular expression does, with its backtracking over the year's
// length ("202403-05" is year 20240, month 30, day 5).
TEST(DateTimeParse, AcceptsExactlyTheGrammarOfTheIsoPattern) {
  // Groups: 1 year, 2 month, 3 day, 4 hour, 5 minute, 6 second, 7 fraction digits, 8 the whole
  // zone part, 9 offset sign, 10 offset hours, 11 offset minutes. Group 8 also matches a bare Z,
  // which leaves 9 to 11 unmatched.
  const std::regex pattern(
      R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d))"
      R"((?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)");
  const char* const years[] = {"2024", "20240", "202403", "2024030", "+2024", "-2024", "+002024", "123", "", "x024"};
  const char* const dates[] = {"-03-05", "0305", "-0305", "03-05", "-05", "05", "-03", "-3-05", "", "-03-05-"};
  const char* const times[] = {"",       "T10",    "T10:30",      "T1030",         "T10:30:15",
                               "T103015", "T10:30:15.5", "T1030,1234567", "T10:3",  " 10:30",
                               "t10",     "T10:30:15.",  "T10:30.5",      "T10:30:1", "T"};
  const char* const zones[] = {"",      "Z",  "z",    " Z", "+01", "+01:00", "-0130",
                               " -01:30", "+1", "+01:0", "ZZ", " ",  "+01:00x"};
  // An unmatched group counts as 0, so omitted time fields and a Z zone both give zeros.
  const auto number = [](const std::smatch& m, int group) -> int64_t {
    return m[group].matched ? std::stoll(m[group].str()) : 0;
  };
  for (const char* zone : {"UTC", "Europe/Berlin"}) {
    ScopedTimeZone tz(zone);
    int matched = 0;
    for (const char* year : years) {
      for (const char* date : dates) {
        for (const char* time : times) {
          for (const char* offset : zones) {
            // The grid holds 10 × 10 × 15 × 13 = 19500 texts; the regular expression alone decides
            // which must parse.
            const std::string text = std::string(year) + date + time + offset;
            const auto parsed = DateTime::tryParse(text);
            std::smatch m;
            if (!std::regex_match(text, m, pattern)) {
              EXPECT_FALSE(parsed) << text;
              continue;
            }
            ++matched;
            int64_t fraction = 0;
            const std::string digits = m[7].str();
            // The fraction is scaled to microseconds from its first six digits, padded with zeros:
            // "5" gives 500000, and "1234567" gives 123456 because the seventh digit is dropped.
            for (std::size_t i = 0; i < 6; ++i) fraction = fraction * 10 + (i < digits.size() ? digits[i] - '0' : 0);
            // For "-0130" this is -(1·60 + 30) = -90. For Z or no zone, group 9 is empty, so the
            // sign is +1 and the result 0.
            const int64_t offsetMinutes = (m[9].str() == "-" ? -1 : 1) * (number(m, 10) * 60 + number(m, 11));
            // The offset is folded into the minute field, so 09:00-0130 expects minute 0 + 90,
            // which relies on DateTime::utc rolling fields over. The fraction goes in as
            // microseconds, with milliseconds 0.
            const DateTime expected =
                m[8].matched ? DateTime::utc(number(m, 1), number(m, 2), number(m, 3), number(m, 4),
                                             number(m, 5) - offsetMinutes, number(m, 6), 0, fraction)
                             : DateTime::local(number(m, 1), number(m, 2), number(m, 3), number(m, 4), number(m, 5),
                                               number(m, 6), 0, fraction);
            EXPECT_EQ(parsed, expected) << text;
          }
        }
      }
    }
    // Makes sure the grid really exercised accepted texts rather than passing because almost every
    // text is rejected.
    EXPECT_GT(matched, 500);
  }
}

TEST(DateTimeWriters, IsoAndTextFormsKeepTheValueAsItIs) {
  struct Case {
    DateTime value;
    const char* iso;
    const char* text;
  };
  // Years past 9999 are written in ISO with a sign and six digits, but plainly in toString. Year
  // -1 keeps four digits after its minus. Three fraction digits are written, or six when the
  // microseconds are not zero. One microsecond before the epoch shows as 23:59:59.999999 on the
  // previous day.
  const Case cases[] = {
      {DateTime::utc(2024, 3, 5, 9), "2024-03-05T09:00:00.000Z", "2024-03-05 09:00:00.000Z"},
      {DateTime::utc(2024, 3, 5, 9, 1, 2, 3, 4), "2024-03-05T09:01:02.003004Z", "2024-03-05 09:01:02.003004Z"},
      {DateTime::utc(12345, 1, 2), "+012345-01-02T00:00:00.000Z", "12345-01-02 00:00:00.000Z"},
      {DateTime::utc(-1, 1, 2), "-0001-01-02T00:00:00.000Z", "-0001-01-02 00:00:00.000Z"},
      {DateTime::fromMicrosecondsSinceEpoch(-1, true), "1969-12-31T23:59:59.999999Z",
       "1969-12-31 23:59:59.999999Z"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.toIso8601String(), c.iso);
    EXPECT_EQ(c.value.toString(), c.text);
  }
  for (const char* zone : test_support::kTestTimeZones) {
    ScopedTimeZone tz(zone);
    // A local value's ISO text carries no zone suffix.
    EXPECT_EQ(DateTime::local(2024, 3, 5, 9, 0, 0, 0, 7).toIso8601String(), "2024-03-05T09:00:00.000007");
    EXPECT_EQ(DateTime::local(2024, 3, 5, 23, 59).formatDate(), "2024-03-05");
  }
}

TEST(DateTimeZones, LocalAndUtcViewsOfOneInstant) {
  const DateTime epoch = DateTime::fromMillisecondsSinceEpoch(0, true);
  EXPECT_EQ(epoch.weekday(), 4);  // Thursday
  {
    ScopedTimeZone tz("America/New_York");
    // The epoch seen from New York falls at 19:00 on the previous calendar day, yet it stays the
    // same instant.
    const DateTime local = epoch.toLocal();
    EXPECT_EQ(local.year(), 1969);
    EXPECT_EQ(local.hour(), 19);
    EXPECT_EQ(local.formatDate(), "1969-12-31");
    EXPECT_NE(local, epoch);  // same instant, other zone flag
    EXPECT_TRUE(local.isAtSameMomentAs(epoch));
  }
  {
    ScopedTimeZone tz("Europe/Berlin");
    // The same local noon maps to 10:00 or 11:00 UTC, depending on whether summer time applies.
    EXPECT_EQ(DateTime::local(2024, 7, 1, 12).toUtc().hour(), 10);
    EXPECT_EQ(DateTime::local(2024, 1, 1, 12).toUtc().hour(), 11);
  }
}

TEST(DateTimeZones, SkippedLocalTimesKeepTheirDateAndLieAfterTheGap) {
  // The first instant after each gap, in UTC.
  const std::map<std::string, DateTime> gapEnds = {
      {"America/Sao_Paulo", DateTime::utc(2018, 11, 4, 3)}, {"America/Santiago", DateTime::utc(2018, 8, 12, 4)},
      {"America/Havana", DateTime::utc(2018, 3, 11, 5)},    {"America/Asuncion", DateTime::utc(2023, 10, 1, 4)},
      {"Pacific/Apia", DateTime::utc(2011, 12, 30, 10)},
  };
  for (const auto& skipped : test_support::kSkippedMidnights) {
    ScopedTimeZone tz(skipped.zone);
    const DateTime midnight = DateTime::local(skipped.year, skipped.month, skipped.day);
    const std::string date = skipped.date;
    EXPECT_EQ(midnight.formatDate(), date) << skipped.zone;
    EXPECT_EQ(midnight.toString(), date + " 00:00:00.000") << skipped.zone;
    EXPECT_EQ(midnight.hour(), 0) << skipped.zone;
    // Each skipped midnight lands on the first instant after its gap, as listed in gapEnds.
    EXPECT_TRUE(midnight.isAtSameMomentAs(gapEnds.at(skipped.zone))) << skipped.zone;
    EXPECT_EQ(midnight.toUtc(), gapEnds.at(skipped.zone)) << skipped.zone;
    // Converting to local again keeps the value, so the midnight fields are not moved past the
    // gap.
    EXPECT_EQ(midnight.toLocal(), midnight) << skipped.zone;

    // Parsing the date and parsing the ISO text both give back the same value, so the skipped
    // midnight survives a text round trip.
    EXPECT_EQ(DateTime::tryParse(date), midnight) << skipped.zone;
    EXPECT_EQ(DateTime::tryParse(midnight.toIso8601String()), midnight) << skipped.zone;
    EXPECT_EQ(DateTime::tryParse(date)->formatDate(), date) << skipped.zone;
    // The days around keep theirs.
    EXPECT_EQ(DateTime::local(skipped.year, skipped.month, skipped.day - 1).formatDate(),
              DateTime::utc(skipped.year, skipped.month, skipped.day - 1).formatDate());
    EXPECT_EQ(DateTime::local(skipped.year, skipped.month, skipped.day + 1).formatDate(),
              DateTime::utc(skipped.year, skipped.month, skipped.day + 1).formatDate());
  }
  {
    // The whole of 2011-12-30 was skipped in Apia: the 30th and the 31st share their first instant but stay
    // two dates.
    ScopedTimeZone tz("Pacific/Apia");
    // A local time anywhere inside the skipped day keeps its date and hour in the fields.
    const DateTime thirtieth = DateTime::local(2011, 12, 30, 12);
    const DateTime thirtyFirst = DateTime::local(2011, 12, 31);
    EXPECT_EQ(thirtieth.formatDate(), "2011-12-30");
    EXPECT_EQ(thirtieth.hour(), 12);
    EXPECT_EQ(thirtyFirst.formatDate(), "2011-12-31");
    // Values compare by instant and zone kind: the kept wall-clock time shows in the fields only.
    const DateTime thirtiethMidnight = DateTime::local(2011, 12, 30);
    EXPECT_TRUE(thirtiethMidnight.isAtSameMomentAs(thirtyFirst));
    // Equality and ordering compare the instant and the zone kind only, so two dates sharing one
    // instant are equal.
    EXPECT_EQ(thirtiethMidnight.compareTo(thirtyFirst), std::strong_ordering::equal);
    EXPECT_EQ(thirtiethMidnight, thirtyFirst);
    EXPECT_NE(thirtiethMidnight.formatDate(), thirtyFirst.formatDate());
    EXPECT_NE(thirtiethMidnight, thirtyFirst.toUtc()) << "the zone kind counts";
    EXPECT_EQ(thirtyFirst.toUtc(), DateTime::utc(2011, 12, 30, 10));
  }
  {
    // Elsewhere a skipped hour keeps its wall-clock time; the instant is the same time after the gap.
    ScopedTimeZone tz("Europe/Berlin");
    // 02:30 does not exist in Berlin on that day, but the value keeps 02:30 in its fields. Its
    // instant is 01:30 UTC, which is 03:30 local after the gap.
    const DateTime skippedHour = DateTime::local(2026, 3, 29, 2, 30);
    EXPECT_EQ(skippedHour.toString(), "2026-03-29 02:30:00.000");
    EXPECT_EQ(skippedHour.toUtc(), DateTime::utc(2026, 3, 29, 1, 30));
    // Any arithmetic, even adding zero, rebuilds the fields from the instant and so shows hour 3.
    EXPECT_EQ(skippedHour.addMicroseconds(0).hour(), 3);  // arithmetic is on the instant
    EXPECT_EQ(DateTime::local(2026, 3, 29, 3, 30).toUtc(), DateTime::utc(2026, 3, 29, 1, 30));
  }
}

TEST(DateTimeRange, LimitsAreInclusiveAndBeyondThemIsARangeError) {
  // The range is symmetric around the epoch and inclusive at both ends; one millisecond beyond
  // either end throws RangeError.
  const int64_t max = DateTime::maxMillisecondsSinceEpoch;
  EXPECT_NO_THROW(DateTime::fromMillisecondsSinceEpoch(max, true));
  EXPECT_NO_THROW(DateTime::fromMillisecondsSinceEpoch(-max, true));
  EXPECT_THROW(DateTime::fromMillisecondsSinceEpoch(max + 1, true), foundation::RangeError);
  EXPECT_THROW(DateTime::fromMillisecondsSinceEpoch(-max - 1, true), foundation::RangeError);
  // Year 300000 lies past the upper limit.
  EXPECT_THROW(DateTime::utc(300000), foundation::RangeError);
  // -1500 µs rounds down to -2 ms, not toward zero to -1.
  EXPECT_EQ(DateTime::fromMicrosecondsSinceEpoch(-1500, true).millisecondsSinceEpoch(), -2);
}

}  // namespace
