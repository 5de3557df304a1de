// Calendar event list, calendar event and calendar settings models.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "support/time_zone.h"
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/calendar_events_list_model.h"
#include "wd_api_v1/model/calendar_events_settings_model.h"

using foundation::DateTime;
using foundation::Json;
using foundation::MissingValueError;
using foundation::toJsonText;
using namespace wd_api_v1;

namespace {

// Unwraps with value(), so a test stops at once if fromJson gives nothing.
CalendarEventModel event(const std::string& text) {
  return CalendarEventModel::fromJson(Json::parse(text)).value();
}

// Every field set, keys in field order, values as toJson writes them.
constexpr const char* kFullEvent =
    R"({"key":"C1","eventCategory":"Termin","subject":"Wartung","ownerKey":"E1","content":"<p>Heizung</p>",)"
    R"("startDateTime":"2024-03-05T09:00:00.000Z","isStartDateTimeActive":true,)"
    R"("endDateTime":"2024-03-05T10:30:00.000Z","isEndDateTimeActive":false,"private":true,"wholeDayEvent":false,)"
    R"("relatedDocumentKey":"D1","location":"Musterstadt"})";

// The full text must round-trip unchanged in every zone, because its date-times carry Z and stay
// UTC.
TEST(CalendarModels, FullEventReadsEveryFieldAndWritesTheSameTextInEveryZone) {
  for (const char* zone : test_support::kTestTimeZones) {
    test_support::ScopedTimeZone tz(zone);
    const CalendarEventModel full = event(kFullEvent);
    EXPECT_EQ(full.startDateTime, DateTime::utc(2024, 3, 5, 9));
    EXPECT_EQ(full.isEndDateTimeActive, false);
    EXPECT_EQ(full.private_, true);
    EXPECT_EQ(full.location, "Musterstadt");
    EXPECT_EQ(toJsonText(full.toJson()), kFullEvent) << zone;

    // An offset gives UTC; a text without zone designator is local and written converted to UTC.
    const CalendarEventModel offset = event(R"({"startDateTime":"2024-03-05T10:00:00+01:00"})");
    EXPECT_EQ(toJsonText(offset.toJson()), R"({"startDateTime":"2024-03-05T09:00:00.000Z"})") << zone;
    // An endDateTime without a zone is local 10:00 in the active zone. The expected output is
    // therefore computed through the same UTC conversion rather than fixed.
    const CalendarEventModel local = event(R"({"endDateTime":"2024-03-05T10:00:00"})");
    EXPECT_EQ(local.endDateTime, DateTime::local(2024, 3, 5, 10)) << zone;
    EXPECT_EQ(toJsonText(local.toJson()),
              R"({"endDateTime":")" + DateTime::local(2024, 3, 5, 10).toUtc().toIso8601String() + "\"}")
        << zone;
  }
  // toString prints date-times with a space in place of T, and it labels the private_ field as
  // private.
  const std::string text = event(kFullEvent).toString();
  EXPECT_TRUE(text.starts_with("CalendarEventModel[key=C1, eventCategory=Termin, subject=Wartung, ")) << text;
  EXPECT_NE(text.find(", startDateTime=2024-03-05 09:00:00.000Z, isStartDateTimeActive=true, "),
            std::string::npos);
  EXPECT_NE(text.find(", private=true, wholeDayEvent=false, "), std::string::npos) << text;
}

TEST(CalendarModels, EventFieldsReadIndependently) {
  const CalendarEventModel sparse = event(R"({"key":"C1","subject":"Wartung"})");
  // Absent keys stay empty, and toJson writes only the keys that are present.
  EXPECT_FALSE(sparse.startDateTime || sparse.private_ || sparse.location);
  EXPECT_EQ(toJsonText(sparse.toJson()), R"({"key":"C1","subject":"Wartung"})");

  // An unparsable start leaves startDateTime empty without affecting isStartDateTimeActive beside
  // it.
  const CalendarEventModel badStart = event(R"({"startDateTime":"morgen","isStartDateTimeActive":true})");
  EXPECT_FALSE(badStart.startDateTime);
  EXPECT_EQ(badStart.isStartDateTimeActive, true);
  EXPECT_EQ(toJsonText(badStart.toJson()), R"({"isStartDateTimeActive":true})");

  const CalendarEventModel texts =
      event(R"({"private":"true","wholeDayEvent":1,"subject":5,"endDateTime":true})");
  EXPECT_FALSE(texts.private_ || texts.wholeDayEvent || texts.subject || texts.endDateTime);

  // Integer 0 reads as zero milliseconds since the epoch, in UTC.
  EXPECT_EQ(event(R"({"startDateTime":0})").startDateTime, DateTime::utc(1970));
  // An event with every field empty hashes to 0.
  EXPECT_EQ(event("{}").hashCode(), 0);
}

TEST(CalendarModels, EventListAnswer) {
  // The non-object element 7 is skipped, and both events keep their order.
  const auto page = CalendarEventsListModel::fromJson(
      Json::parse(R"({"calendarEvents":[{"key":"C1"},7,{"key":"C2"}],"count":2,"totalCount":120})"));
  ASSERT_EQ(page->calendarEvents.size(), 2u);
  EXPECT_EQ(page->calendarEvents[1].key, "C2");
  EXPECT_EQ(page->totalCount, 120);

  // A missing list reads as empty and is written back as [].
  const auto empty = CalendarEventsListModel::fromJson(Json::parse(R"({"count":0,"totalCount":3})"));
  EXPECT_TRUE(empty->calendarEvents.empty());
  EXPECT_EQ(toJsonText(empty->toJson()), R"({"calendarEvents":[],"count":0,"totalCount":3})");

  // count and totalCount are required integers: a missing one, a string, 50.0 and null all throw.
  for (const char* bad :
       {R"({"calendarEvents":[],"totalCount":5})", R"({"calendarEvents":[],"count":"50","totalCount":5})",
        R"({"calendarEvents":[],"count":50.0,"totalCount":5})", R"({"calendarEvents":[],"count":5})",
        R"({"calendarEvents":[{}],"count":1,"totalCount":null})"}) {
    EXPECT_THROW(CalendarEventsListModel::fromJson(Json::parse(bad)), MissingValueError) << bad;
  }
  // A top-level array is not an object, so fromJson gives nothing instead of throwing.
  EXPECT_FALSE(CalendarEventsListModel::fromJson(Json::parse("[]")));
}

TEST(CalendarModels, SettingsListTheCategories) {
  // Non-object entries are skipped. An eventCategory that is not an object reads as absent and is
  // omitted on output.
  const auto settings = CalendarEventsSettingsModel::fromJson(Json::parse(
      R"({"eventCategories":[{"index":"0","eventCategory":{"name":"Termin","description":"Kundentermin",)"
      R"("color":"#ff0000"}},5,{"index":"2"},{"index":"3","eventCategory":"Urlaub"}]})"));
  ASSERT_EQ(settings->eventCategories.size(), 3u);
  EXPECT_EQ(settings->eventCategories[0].eventCategory->color, "#ff0000");
  EXPECT_EQ(settings->eventCategories[1].index, "2");
  EXPECT_FALSE(settings->eventCategories[1].eventCategory);
  EXPECT_FALSE(settings->eventCategories[2].eventCategory);
  EXPECT_EQ(
      toJsonText(settings->toJson()),
      R"({"eventCategories":[{"index":"0","eventCategory":{"name":"Termin","description":"Kundentermin",)"
      R"("color":"#ff0000"}},{"index":"2"},{"index":"3"}]})");
  EXPECT_EQ(settings->eventCategories[1].toString(),
            "CalendarEventsSettingsModelEventCategories[index=2, eventCategory=null]");

  // A missing list, null, or an object in place of the array all give an empty list, which is
  // written back as [].
  for (const char* none : {"{}", R"({"eventCategories":null})", R"({"eventCategories":{"index":"0"}})"}) {
    const auto empty = CalendarEventsSettingsModel::fromJson(Json::parse(none));
    EXPECT_TRUE(empty->eventCategories.empty()) << none;
    EXPECT_EQ(toJsonText(empty->toJson()), R"({"eventCategories":[]})") << none;
  }
}

TEST(CalendarModels, CompareByContentListsIncluded) {
  const std::string text =
      std::string(R"({"calendarEvents":[)") + kFullEvent + R"(],"count":1,"totalCount":1})";
  const auto a = CalendarEventsListModel::fromJson(Json::parse(text)).value();
  const auto b = CalendarEventsListModel::fromJson(Json::parse(text)).value();
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.hashCode(), b.hashCode());
  auto moved = b;
  // Equality and hashing cover the nested list elements, so changing one event's end makes the
  // pages differ.
  moved.calendarEvents[0].endDateTime = DateTime::utc(2024, 3, 5, 11);
  EXPECT_NE(a, moved);
  auto local = b;
  local.calendarEvents[0].startDateTime = DateTime::local(2024, 3, 5, 9);  // same wall time, not UTC
  EXPECT_NE(a, local);
}

TEST(CalendarModels, TypeNameSwitchKnowsEveryClass) {
  for (const char* name :
       {"CalendarEventsListModel", "CalendarEventModel", "CalendarEventsSettingsModel",
        "CalendarEventsSettingsModelEventCategories", "CalendarEventsSettingsModelEventCategory"}) {
    // Each model class name must be registered in typeRegistry so that deserialize can build it
    // from its name.
    EXPECT_TRUE(typeRegistry().find(name)) << name;
  }
  // deserialize returns a std::any holding the named class; any_cast to a different type would
  // throw bad_any_cast.
  const auto settings = std::any_cast<CalendarEventsSettingsModel>(deserialize(
      R"({"eventCategories":[{"eventCategory":{"name":"Urlaub"}}]})", "CalendarEventsSettingsModel"));
  EXPECT_EQ(settings.eventCategories.at(0).eventCategory->name, "Urlaub");
}

}  // namespace
