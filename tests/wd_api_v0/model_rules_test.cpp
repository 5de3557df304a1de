// The v0 model rules, through the document models: lenient numbers written as held, dates written as the
// calendar date they hold, no nulls, lists by content.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <vector>

#include "foundation/errors.h"
#include "support/api_testing.h"
#include "support/time_zone.h"
#include "wd_api_v0/model/document_list_model_value.h"
#include "wd_api_v0/model/document_model.h"

using foundation::DateTime;
using foundation::ParsedNumber;
using test_support::readModel;
using test_support::writtenJson;
using wd_api_v0::DocumentModel;
using wd_api_v0::DocumentModelServiceEmployees;

namespace {

// Wraps the member text in braces and reads a DocumentModel, so callers pass bare members, as in
// document(R"("total":5)").
DocumentModel document(const std::string& members) { return readModel<DocumentModel>("{" + members + "}"); }

// Each case pairs member text with a check. key and externalState are dropped when the JSON type
// differs, so "5" or 5.0 leave externalState unset. total is lenient: it takes numbers or numeric
// strings, with surrounding spaces trimmed (" 7 " gives 7). date drops a fractional number and the
// string "31.01.2024". A single object where serviceEmployees expects a list leaves the list
// empty.
TEST(V0ModelRules, MembersReadOnlyFromTheirOwnJsonTypeExceptNumbers) {
  struct Case {
    std::string members;
    std::function<bool(const DocumentModel&)> check;
  };
  const Case cases[] = {
      {R"("key":5)", [](const DocumentModel& d) { return !d.key; }},
      {R"("externalState":"5")", [](const DocumentModel& d) { return !d.externalState; }},
      {R"("externalState":5.0)", [](const DocumentModel& d) { return !d.externalState; }},
      {R"("total":12)", [](const DocumentModel& d) { return d.total && d.total->asInteger() == 12; }},
      {R"("total":12.5)", [](const DocumentModel& d) { return d.total == ParsedNumber(12.5); }},
      {R"("total":"12.5")", [](const DocumentModel& d) { return d.total == ParsedNumber(12.5); }},
      {R"("total":" 7 ")", [](const DocumentModel& d) { return d.total && d.total->asInteger() == 7; }},
      {R"("total":null)", [](const DocumentModel& d) { return !d.total; }},
      {R"("date":1.5)", [](const DocumentModel& d) { return !d.date; }},
      {R"("date":"31.01.2024")", [](const DocumentModel& d) { return !d.date; }},
      {R"("serviceEmployees":{"key":"E1"})",
       [](const DocumentModel& d) { return d.serviceEmployees.empty(); }},
  };
  for (const auto& c : cases) EXPECT_TRUE(c.check(document(c.members))) << c.members;
  // Part models follow the same rule: the string "true" does not set leader, and a list where one
  // document is expected leaves document unset.
  EXPECT_FALSE(readModel<DocumentModelServiceEmployees>(R"({"leader":"true"})").leader);
  EXPECT_FALSE(readModel<wd_api_v0::DocumentListModelValue>(R"({"document":[{"key":"D1"}]})").document);

  // Lenient reading still checks content: non-numeric text, a boolean, an object or an empty
  // string throws FormatException instead of reading as absent.
  for (const char* members : {R"("total":"abc")", R"("total":true)", R"("total":{})", R"("total":"")"}) {
    EXPECT_THROW(document(members), foundation::FormatException) << members;
  }
}

// The unknown member extra is ignored, and the null key is not written. serviceEmployees is always
// written, as [] when empty. A number keeps its form, so 2.0 stays 2.0, while the string "12.50"
// is parsed and written as the number 12.5.
TEST(V0ModelRules, NumbersAreWrittenAsHeldAndNothingAsNull) {
  EXPECT_EQ(writtenJson(document(R"("extra":1,"total":12,"externalState":3,"key":null)")),
            R"({"total":12,"externalState":3,"serviceEmployees":[]})");
  EXPECT_EQ(writtenJson(document(R"("total":2.0)")), R"({"total":2.0,"serviceEmployees":[]})");
  EXPECT_EQ(writtenJson(document(R"("total":"12.50")")), R"({"total":12.5,"serviceEmployees":[]})");
}

// Runs under every test zone and under zones whose midnight is skipped. A plain date string must
// read as a local, non-UTC value and be written back as the same calendar date, even where that
// local midnight does not exist.
TEST(V0ModelRules, DatesAreWrittenAsTheCalendarDateTheyHold) {
  struct Case {
    const char* zone;
    const char* date;
  };
  std::vector<Case> cases;
  for (const char* zone : test_support::kTestTimeZones) cases.push_back({zone, "2026-12-10"});
  cases.push_back({"Europe/Berlin", "2024-01-31"});
  for (const auto& skipped : test_support::kSkippedMidnights) cases.push_back({skipped.zone, skipped.date});
  for (const auto& c : cases) {
    // The zone set here holds for the rest of this iteration's body, so every read and write below
    // uses it.
    test_support::ScopedTimeZone tz(c.zone);
    const std::string date = c.date;
    const DocumentModel local = document(R"("date":")" + date + R"(","serviceDate":")" + date + R"(")");
    EXPECT_EQ(local.date, DateTime::tryParse(date)) << c.zone;
    EXPECT_FALSE(local.date->isUtc());
    EXPECT_EQ(local.toJson()["date"], date) << c.zone;
    // Read and written again, the date stays put.
    const DocumentModel again = readModel<DocumentModel>(writtenJson(local));
    EXPECT_EQ(again, local) << c.zone;
    EXPECT_EQ(again.toJson()["date"], date) << c.zone;
    EXPECT_EQ(again.toJson()["serviceDate"], date) << c.zone;

    // A date that came with an offset, or as epoch milliseconds, is a UTC value and keeps its UTC date.
    const DocumentModel zoned = document(R"("date":"2024-01-31T23:30:00-02:00","paymentDate":0)");
    // 23:30 on 31 January at -02:00 is 01:30 UTC on 1 February, so the written date is 2024-02-01
    // in every zone. paymentDate 0 is the epoch and is written as 1970-01-01.
    EXPECT_EQ(zoned.date, DateTime::utc(2024, 2, 1, 1, 30));
    EXPECT_EQ(zoned.toJson()["date"], "2024-02-01") << c.zone;
    EXPECT_EQ(zoned.paymentDate, DateTime::utc(1970));
    EXPECT_EQ(zoned.toJson()["paymentDate"], "1970-01-01") << c.zone;
  }
  // An epoch-millisecond number outside the accepted range throws RangeError rather than reading
  // as absent.
  EXPECT_THROW(document(R"("date":8640000000000001)"), foundation::RangeError);
}

// Models compare by content. Equal lists make models equal, and 5 and 5.0 compare and hash the
// same. A different employee key breaks equality, and so does moving the date to local time: the
// instant is the same but the zone kind differs.
TEST(V0ModelRules, EqualityHashAndTextFollowContent) {
  const std::string employees = R"("serviceEmployees":[{"key":"E1"}],"date":"2024-03-05T09:00:00Z")";
  const DocumentModel a = document(R"("total":5,)" + employees);
  const DocumentModel b = document(R"("total":5,)" + employees);
  EXPECT_EQ(a, b);  // lists compare by content
  EXPECT_EQ(a.hashCode(), b.hashCode());
  const DocumentModel fraction = document(R"("total":5.0,)" + employees);
  EXPECT_EQ(a, fraction);  // 5 and 5.0 are the same number
  EXPECT_EQ(a.hashCode(), fraction.hashCode());
  EXPECT_NE(a, document(R"("total":5,"serviceEmployees":[{"key":"E2"}],"date":"2024-03-05T09:00:00Z")"));
  DocumentModel local = a;
  local.date = a.date->toLocal();
  EXPECT_NE(a, local);  // same instant, other zone kind

  // A default-built part model hashes to 0 and prints each member as null. toString prints a UTC
  // date with milliseconds and a trailing Z, keeps 5.0 as read, and prints nested list elements in
  // their own text form inside brackets.
  const DocumentModelServiceEmployees none;
  EXPECT_EQ(none.hashCode(), 0);
  EXPECT_EQ(none.toString(), "DocumentModelServiceEmployees[key=null, leader=null, realizationState=null]");
  const std::string text = fraction.toString();
  EXPECT_TRUE(text.starts_with("DocumentModel[key=null, date=2024-03-05 09:00:00.000Z, recordType=null"))
      << text;
  EXPECT_NE(text.find(", total=5.0, "), std::string::npos) << text;
  EXPECT_TRUE(
      text.ends_with(", serviceEmployees=[DocumentModelServiceEmployees[key=E1, leader=null, "
                     "realizationState=null]]]"))
      << text;
}

}  // namespace
