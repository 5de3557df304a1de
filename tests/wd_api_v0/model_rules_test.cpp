// The v0 model rules, through the document models: lenient numbers written as held, dates written as their
// UTC date, no nulls, lists by content.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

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

DocumentModel document(const std::string& members) { return readModel<DocumentModel>("{" + members + "}"); }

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
  EXPECT_FALSE(readModel<DocumentModelServiceEmployees>(R"({"leader":"true"})").leader);
  EXPECT_FALSE(readModel<wd_api_v0::DocumentListModelValue>(R"({"document":[{"key":"D1"}]})").document);

  for (const char* members : {R"("total":"abc")", R"("total":true)", R"("total":{})", R"("total":"")"}) {
    EXPECT_THROW(document(members), foundation::FormatException) << members;
  }
}

TEST(V0ModelRules, NumbersAreWrittenAsHeldAndNothingAsNull) {
  EXPECT_EQ(writtenJson(document(R"("extra":1,"total":12,"externalState":3,"key":null)")),
            R"({"total":12,"externalState":3,"serviceEmployees":[]})");
  EXPECT_EQ(writtenJson(document(R"("total":2.0)")), R"({"total":2.0,"serviceEmployees":[]})");
  EXPECT_EQ(writtenJson(document(R"("total":"12.50")")), R"({"total":12.5,"serviceEmployees":[]})");
}

TEST(V0ModelRules, DatesAreWrittenAsTheirUtcDate) {
  struct Case {
    const char* zone;
    const char* written;
  };
  // Local midnight of 2024-01-31 falls on the 30th in UTC east of Greenwich.
  const Case cases[] = {{"America/New_York", "2024-01-31"},
                        {"UTC", "2024-01-31"},
                        {"Europe/Berlin", "2024-01-30"},
                        {"Asia/Kolkata", "2024-01-30"}};
  for (const auto& c : cases) {
    test_support::ScopedTimeZone tz(c.zone);
    const DocumentModel local = document(R"("date":"2024-01-31")");
    EXPECT_EQ(local.date, DateTime::local(2024, 1, 31)) << c.zone;
    EXPECT_EQ(local.toJson()["date"], c.written) << c.zone;

    const DocumentModel epoch = document(R"("paymentDate":0)");
    EXPECT_EQ(epoch.paymentDate, DateTime::utc(1970));
    EXPECT_EQ(epoch.toJson()["paymentDate"], "1970-01-01") << c.zone;
  }
  EXPECT_THROW(document(R"("date":8640000000000001)"), foundation::RangeError);
}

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
