/*
 * Tests the JSON reading helpers and response decoding. mapValueOfType reads a key only when its
 * JSON type matches the requested C++ type, and mapDateTime accepts epoch milliseconds or ISO
 * text. _dateFormatter writes calendar dates, and _decodeBodyBytes turns a response body into text
 * according to its content type. Date cases run under each test time zone through ScopedTimeZone,
 * so results that must not depend on the zone are checked in all of them. runSync drives the
 * asynchronous decoder to completion inside the test.
 */
#include "wd_api_v1/api.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/run_sync.h"
#include "support/time_zone.h"

using foundation::DateTime;
using foundation::Json;
using wd_api_v1::mapDateTime;
using wd_api_v1::mapValueOfType;

namespace {

TEST(MapValueOfType, TakesOnlyTheRequestedJsonType) {
  // big is one above the int64 maximum, so nlohmann stores it as an unsigned number.
  const Json object = Json::parse(R"({"i":5,"f":5.0,"h":2.5,"s":"5","b":true,"n":null,"big":9223372036854775808})");
  // A double target accepts both JSON integers and floats, but an int64 target refuses 5.0 and the
  // unsigned big value, and no target converts from a string.
  EXPECT_EQ(mapValueOfType<double>(object, "i"), 5.0);
  EXPECT_EQ(mapValueOfType<double>(object, "f"), 5.0);
  EXPECT_EQ(mapValueOfType<double>(object, "h"), 2.5);
  EXPECT_EQ(mapValueOfType<double>(object, "s"), std::nullopt);
  EXPECT_EQ(mapValueOfType<int64_t>(object, "i"), 5);
  EXPECT_EQ(mapValueOfType<int64_t>(object, "f"), std::nullopt);
  EXPECT_EQ(mapValueOfType<int64_t>(object, "big"), std::nullopt);
  EXPECT_EQ(mapValueOfType<std::string>(object, "s"), "5");
  EXPECT_EQ(mapValueOfType<std::string>(object, "i"), std::nullopt);
  EXPECT_EQ(mapValueOfType<bool>(object, "b"), true);
  EXPECT_EQ(mapValueOfType<bool>(object, "s"), std::nullopt);
  EXPECT_EQ(mapValueOfType<std::string>(object, "n"), std::nullopt);
  EXPECT_EQ(mapValueOfType<std::string>(object, "missing"), std::nullopt);
  // Even a Json target yields nothing for an explicit null, so null counts as absent.
  EXPECT_EQ(mapValueOfType<Json>(object, "n"), std::nullopt);
  // A key on an array gives nothing, even one that reads as an index.
  EXPECT_EQ(mapValueOfType<std::string>(Json::parse(R"(["s"])"), "0"), std::nullopt);
}

TEST(MapDateTime, EveryForm) {
  for (const char* zone : test_support::kTestTimeZones) {
    test_support::ScopedTimeZone tz(zone);
    const Json object = Json::parse(
        R"({"zero":0,"ms":1709629200000,"zoned":"2024-03-05T10:00:00+01:00","date":"2024-03-05",)"
        R"("bad":"05.03.2024","flag":true,"float":0.0,"null":null})");
    EXPECT_EQ(mapDateTime(object, "zero"), DateTime::fromMillisecondsSinceEpoch(0, true));
    // Integers are read as milliseconds since the epoch, and text with an offset is converted, so
    // ms and zoned both land on the same UTC instant at 09:00.
    EXPECT_EQ(mapDateTime(object, "ms"), DateTime::utc(2024, 3, 5, 9));
    EXPECT_EQ(mapDateTime(object, "zoned"), DateTime::utc(2024, 3, 5, 9));
    // A bare date carries no zone, so it becomes local midnight in whichever zone is active, and
    // formatDate gives back the same calendar day.
    EXPECT_EQ(mapDateTime(object, "date"), DateTime::local(2024, 3, 5)) << zone;
    EXPECT_EQ(mapDateTime(object, "date")->formatDate(), "2024-03-05");
    // Text in another pattern, a boolean, a float even with the value zero, null and a missing key
    // all give nothing.
    for (const char* key : {"bad", "flag", "float", "null", "missing"}) {
      EXPECT_EQ(mapDateTime(object, key), std::nullopt) << key;
    }
    EXPECT_EQ(mapDateTime(Json::parse("[0]"), "0"), std::nullopt);
  }
}

TEST(MapDateTime, IntegersBeyondTheRangeAreARangeError) {
  // The max value is accepted, while one more throws RangeError instead of returning nothing,
  // unlike the non-integer cases.
  const Json object = Json::parse(R"({"big":8640000000000001,"max":8640000000000000})");
  EXPECT_THROW(mapDateTime(object, "big"), foundation::RangeError);
  EXPECT_NO_THROW(mapDateTime(object, "max"));
}

TEST(MapDateTime, WholeNumbersBeyondInt64AreNoIntegersAndGiveNothing) {
  const Json object =
      Json::parse(R"({"above":9223372036854775808,"huge":18446744073709551615,"float":1e19})");
  // Whole numbers above int64, whether unsigned or written as a float, are treated as non-integers
  // and give nullopt rather than a RangeError.
  for (const char* key : {"above", "huge", "float"}) EXPECT_EQ(mapDateTime(object, key), std::nullopt) << key;
}

TEST(DateFormatter, WritesTheCalendarDateAsHeld) {
  for (const char* zone : test_support::kTestTimeZones) {
    test_support::ScopedTimeZone tz(zone);
    // The date is written as held whatever the active zone is. Years below 1000 are zero-padded to
    // four digits, and a UTC value at 23:00 still shows its own day.
    EXPECT_EQ(wd_api_v1::_dateFormatter().format(DateTime::local(2024, 3, 5)), "2024-03-05");
    EXPECT_EQ(wd_api_v1::_dateFormatter().format(DateTime::utc(987, 1, 2, 23)), "0987-01-02");
  }
  // Every call returns the same shared formatter instance.
  EXPECT_EQ(&wd_api_v1::_dateFormatter(), &wd_api_v1::_dateFormatter());
  EXPECT_EQ(wd_api_v1::_dateFormatter().pattern(), "yyyy-MM-dd");
}

TEST(DecodeBodyBytes, JsonIsStrictUtf8AndOthersFollowTheirCharset) {
  const std::string utf8 = "Gr\xC3\xBC\xC3\x9F";
  const std::string latin1 = "Gr\xFC\xDF";
  struct Case {
    std::optional<std::string> contentType;
    std::string bytes;
    std::string text;
  };
  // JSON is decoded as UTF-8 whatever charset the header names, and the media type matches in any
  // letter case. Other types follow their charset; with no charset or no header, Latin-1 bytes
  // come back as UTF-8 text.
  const Case cases[] = {
      {"application/json", utf8, utf8},
      {"Application/JSON; charset=iso-8859-1", utf8, utf8},
      {"application/json", "", ""},
      {"text/plain", latin1, utf8},
      {std::nullopt, latin1, utf8},
      {"text/plain; charset=UTF-8", utf8, utf8},
      {"text/html; charset=us-ascii", "plain", "plain"},
  };
  for (const auto& c : cases) {
    foundation::HttpResponse response;
    if (c.contentType) response.addHeader("Content-Type", *c.contentType);
    response.bodyBytes = c.bytes;
    EXPECT_EQ(foundation::runSync(wd_api_v1::_decodeBodyBytes(response)), c.text) << c.contentType.value_or("none");
  }
  // Invalid UTF-8 under JSON, non-ASCII bytes under us-ascii and a malformed media type all throw
  // FormatException. The lower-case header name also shows that the lookup ignores header case.
  const std::pair<const char*, std::string> failing[] = {
      {"application/json; charset=utf-8", latin1}, {"text/plain; charset=us-ascii", utf8}, {"text/", "x"}};
  for (const auto& [contentType, bytes] : failing) {
    foundation::HttpResponse response;
    response.addHeader("content-type", contentType);
    response.bodyBytes = bytes;
    EXPECT_THROW(foundation::runSync(wd_api_v1::_decodeBodyBytes(response)), foundation::FormatException) << contentType;
  }
}

}  // namespace
