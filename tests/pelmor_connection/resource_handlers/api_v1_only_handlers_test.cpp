// The handlers that exist in v1 only: search, calendar events and global settings.

#include <gtest/gtest.h>

#include <functional>

#include <QUrlQuery>

#include "foundation/errors.h"
#include "pelmor_connection/resource_handlers/handler_test_fixture.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_calendar_events_handler.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_global_settings_handler.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_search_handler.h"

using namespace pelmor_connection;
using test_support::FakeResponse;

namespace handler_tests {
namespace {

using V1OnlyHandlersTest = HandlerTest;

// This reads one query item fully decoded, so the checks compare plain text without knowing which
// characters the handler encodes; for example "a%2Cb" reads as "a,b".
std::string queryValue(const std::string& query, const char* name) {
  return QUrlQuery(QString::fromStdString(query)).queryItemValue(name, QUrl::FullyDecoded).toStdString();
}

// The window runs from 1 March 08:30 UTC to 8 March 17:00 UTC, and both bounds are sent as ISO
// 8601 text.
const foundation::DateTime kFrom = foundation::DateTime::utc(2024, 3, 1, 8, 30);
const foundation::DateTime kTo = foundation::DateTime::utc(2024, 3, 8, 17);
const std::vector<CalendarEventField> kEventFields{CalendarEventField::key, CalendarEventField::subject};

TEST_F(V1OnlyHandlersTest, SearchRecommendedSendsTheResourceTypes) {
  useVersion(ApiVersion::v1);
  server.enqueue(FakeResponse::json(200, R"({"recommendationResults":[],"count":3})"));
  // The company key holds a space, and two resource types are asked for.
  const auto list = foundation::runSync(ApiSearchHandler().searchRecommended(
      "F 1", {SearchRecommendedDatabases::document, SearchRecommendedDatabases::servicedObject}));
  EXPECT_EQ(server.lastRequest().method, "GET");
  // The space in the company key is sent as %20 in the path.
  EXPECT_EQ(server.lastRequest().path(), "/v1/companies/F%201/searchRecommended");
  // The expected resourceTypes value is the converter's two texts joined by a comma.
  const std::string expected = SearchRecommendedDatabasesConverter::getString(SearchRecommendedDatabases::document) +
                               "," +
                               SearchRecommendedDatabasesConverter::getString(SearchRecommendedDatabases::servicedObject);
  EXPECT_EQ(queryValue(server.lastRequest().query(), "resourceTypes"), expected);
  EXPECT_EQ(list.count(), 3);
}

TEST_F(V1OnlyHandlersTest, GetCalendarEventsSendsTheWindowOwnerAndFields) {
  useVersion(ApiVersion::v1);
  server.enqueue(FakeResponse::json(200, R"({"calendarEvents":[],"count":0,"totalCount":12})"));
  // The arguments come in this order: the from time, the fields, the owner key, then the to time.
  const auto list = foundation::runSync(ApiCalendarEventsHandler().getCalendarEvents(kFrom, kEventFields, "E1", kTo));
  const auto& request = server.lastRequest();
  EXPECT_EQ(request.path(), "/v1/calendarEvents");
  const std::string query = request.query();
  // The event list uses a fixed limit of 50.
  EXPECT_EQ(queryValue(query, "limit"), "50");
  EXPECT_EQ(queryValue(query, "ownerKey"), "E1");
  // Each bound is sent against the opposite end of an event: events ending at or after from and
  // starting at or before to, so any event overlapping the window matches.
  EXPECT_EQ(queryValue(query, "endDateTime.gte"), kFrom.toIso8601String());
  EXPECT_EQ(queryValue(query, "startDateTime.lte"), kTo.toIso8601String());
  const auto names = CalendarEventFieldConverter::getStringListV1(kEventFields);
  // The fields go out as their v1 names joined by a comma.
  EXPECT_EQ(queryValue(query, "fields"), names.at(0) + "," + names.at(1));
  EXPECT_EQ(list.totalCount(), 12);
}

TEST_F(V1OnlyHandlersTest, GetCalendarEventsSettingsConvertsTheCategories) {
  useVersion(ApiVersion::v1);
  server.enqueue(FakeResponse::json(200, R"({"eventCategories":[]})"));
  const auto settings = foundation::runSync(ApiGlobalSettingsHandler().getCalendarEventsSettings());
  EXPECT_EQ(server.lastRequest().path(), "/v1/globalSettings/calendarEvents");
  // An empty category array gives an optional that is set but empty, not one that is unset.
  ASSERT_TRUE(settings.eventCategories());
  EXPECT_TRUE(settings.eventCategories()->empty());
}

// Every v1-only operation: no request under v0, the generic failure on an empty answer, IApiException on an
// error status.
TEST_F(V1OnlyHandlersTest, Failures) {
  // Each lambda wraps one call into a Task<void> and builds its own arguments, so the same call
  // can be started afresh for each step below.
  const std::vector<std::pair<std::string, std::function<QCoro::Task<void>()>>> calls{
      {"searchRecommended",
       [] () -> QCoro::Task<void> {
         const std::vector<SearchRecommendedDatabases> databases{SearchRecommendedDatabases::address};
         co_await ApiSearchHandler().searchRecommended("F1", databases);
       }},
      {"getCalendarEvents",
       [] () -> QCoro::Task<void> {
         co_await ApiCalendarEventsHandler().getCalendarEvents(kFrom, kEventFields, "E1", kTo);
       }},
      {"getCalendarEventsSettings",
       [] () -> QCoro::Task<void> { co_await ApiGlobalSettingsHandler().getCalendarEventsSettings(); }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    // The requests are cleared for each call, so the empty check below sees only this call's v0
    // attempt and not the previous iteration's requests.
    server.clearRequests();
    useVersion(ApiVersion::v0);
    // Under v0, each call fails with UnimplementedError before sending anything.
    EXPECT_TRUE(failsWith<foundation::UnimplementedError>(call()));
    EXPECT_TRUE(server.requests().empty());
    useVersion(ApiVersion::v1);
    server.enqueue(FakeResponse::text(204, ""));
    // Under v1, a 204 also gives UnimplementedError, and the 403 that follows gives an
    // IApiException with its code and text.
    EXPECT_TRUE(failsWith<foundation::UnimplementedError>(call()));
    server.enqueue(FakeResponse::text(403, "forbidden"));
    const auto failure = apiFailureOf(call());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->apiException().code(), 403);
    EXPECT_EQ(failure->messageText(), "forbidden");
  }
}

}  // namespace
}  // namespace handler_tests
