// App calendar events and settings, converted from v1 answers, and the event field names.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "pelmor_connection/models/calendar_events/enums/calendar_event_field_enum.h"
#include "pelmor_connection/models/calendar_events/model/calendar_event_counted_list_model_v1_extensions.h"
#include "pelmor_connection/models/global_settings/model/calendar_events_settings_model_v1_extensions.h"

using foundation::DateTime;
using foundation::Json;
using namespace pelmor_connection;

namespace {

// fromJson here returns a result that is checked for emptiness and then dereferenced. An empty
// result becomes a runtime_error, so the test stops with a clear cause.
template <class M>
M decodedCalendar(const char* json) {
  auto model = M::fromJson(Json::parse(json));
  if (!model) throw std::runtime_error("no model");
  return *model;
}

// E1 sets every member and E2 only key and start. The conversion copies each member, leaves E2's
// missing ones unset and carries count and totalCount over unchanged.
TEST(CalendarEventV1ConversionTest, CopiesEveryFieldAndKeepsAbsentOnesNull) {
  const auto source = decodedCalendar<wd_api_v1::CalendarEventsListModel>(R"({
      "calendarEvents": [
        {"key": "E1", "eventCategory": "Meeting", "subject": "s", "ownerKey": "MA", "content": "c",
         "startDateTime": "2023-03-01T08:00:00Z", "isStartDateTimeActive": true,
         "endDateTime": "2023-03-01T09:30:00Z", "isEndDateTimeActive": false, "private": true,
         "wholeDayEvent": false, "relatedDocumentKey": "D1", "location": "Raum 2"},
        {"key": "E2", "startDateTime": "2023-03-02T08:00:00Z"}],
      "count": 2, "totalCount": 7})");
  const auto list = ExtendedAppModelV1::toAppModel(source);
  EXPECT_EQ(list.count(), 2);
  EXPECT_EQ(list.totalCount(), 7);
  ASSERT_EQ(list.calendarEvents().size(), 2u);
  const CalendarEventModel full({.key = "E1",
                                 .eventCategory = "Meeting",
                                 .subject = "s",
                                 .ownerKey = "MA",
                                 .content = "c",
                                 .startDateTime = DateTime::utc(2023, 3, 1, 8, 0, 0),
                                 .isStartDateTimeActive = true,
                                 .endDateTime = DateTime::utc(2023, 3, 1, 9, 30, 0),
                                 .isEndDateTimeActive = false,
                                 .private_ = true,
                                 .wholeDayEvent = false,
                                 .relatedDocumentKey = "D1",
                                 .location = "Raum 2"});
  EXPECT_EQ(list.calendarEvents()[0], full);
  const auto& bare = list.calendarEvents()[1];
  EXPECT_EQ(bare.key(), "E2");
  EXPECT_FALSE(bare.wholeDayEvent().has_value());
  EXPECT_FALSE(bare.endDateTime().has_value());
  // getAppCalendarEventList gives the same events as the calendarEvents field of the converted
  // list.
  EXPECT_EQ(ExtendedAppModelV1::getAppCalendarEventList(source), list.calendarEvents());

  // Keys are collected in the order the parsed object yields them. The expected order is the field
  // order, with the C++ member private_ written as private.
  const Json json = Json::parse(foundation::toJsonText(bare.toJson()));
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"key", "eventCategory", "subject", "ownerKey", "content",
                                            "startDateTime", "isStartDateTimeActive", "endDateTime",
                                            "isEndDateTimeActive", "private", "wholeDayEvent",
                                            "relatedDocumentKey", "location"}));
  // A field the answer left out is written as null, not omitted.
  EXPECT_TRUE(json["private"].is_null());
  EXPECT_TRUE(bare.toString().starts_with("CalendarEventModel(key: E2, eventCategory: "));
}

// An empty event list keeps the server's count 0 and totalCount 4 as sent, instead of deriving
// them from the list.
TEST(CalendarEventV1ConversionTest, AnAnswerWithoutEventsKeepsTheServersCounts) {
  const auto list = ExtendedAppModelV1::toAppModel(decodedCalendar<wd_api_v1::CalendarEventsListModel>(
      R"({"calendarEvents": [], "count": 0, "totalCount": 4})"));
  EXPECT_TRUE(list.calendarEvents().empty());
  EXPECT_EQ(foundation::toJsonText(list.toJson()), R"({"calendarEvents":[],"count":0,"totalCount":4})");
}

// Categories keep their order and their index text. An entry without eventCategory stays in its
// place with no category, and color text is copied as given, with or without a leading #.
TEST(CalendarSettingsV1ConversionTest, CategoriesInOrderWithMissingCategoryAtItsPosition) {
  const auto settings = ExtendedCalendarEventsSettingsApiV1Model::toAppModel(
      decodedCalendar<wd_api_v1::CalendarEventsSettingsModel>(R"({"eventCategories": [
        {"index": "1", "eventCategory": {"name": "Meeting", "description": "d", "color": "#FF0000"}},
        {"index": "2"},
        {"index": "3", "eventCategory": {"name": "Urlaub", "color": "00FF00"}}]})"));
  ASSERT_TRUE(settings.eventCategories().has_value());
  const auto& categories = *settings.eventCategories();
  ASSERT_EQ(categories.size(), 3u);
  EXPECT_EQ(categories[0], CalendarEventsSettingsModelEventCategoryIndexed(
                               {.index = "1",
                                .eventCategory = CalendarEventsSettingsModelEventCategory(
                                    {.name = "Meeting", .description = "d", .color = "#FF0000"})}));
  EXPECT_EQ(categories[1].index(), "2");
  EXPECT_FALSE(categories[1].eventCategory().has_value());
  EXPECT_EQ(categories[2].eventCategory()->name(), "Urlaub");
  EXPECT_FALSE(categories[2].eventCategory()->description().has_value());
  EXPECT_EQ(foundation::toJsonText(categories[1].toJson()), R"({"index":"2","eventCategory":null})");
}

// A v1 answer without eventCategories converts to an empty list, while a default-built settings
// record has none and writes null. The two records therefore compare unequal.
TEST(CalendarSettingsV1ConversionTest, MissingCategoriesGiveAnEmptyListButTheBareSettingsHaveNone) {
  const auto converted = ExtendedCalendarEventsSettingsApiV1Model::toAppModel(
      decodedCalendar<wd_api_v1::CalendarEventsSettingsModel>("{}"));
  ASSERT_TRUE(converted.eventCategories().has_value());
  EXPECT_TRUE(converted.eventCategories()->empty());
  EXPECT_EQ(foundation::toJsonText(converted.toJson()), R"({"eventCategories":[]})");

  const CalendarEventsSettingsModel bare;
  EXPECT_FALSE(bare.eventCategories().has_value());
  EXPECT_EQ(foundation::toJsonText(bare.toJson()), R"({"eventCategories":null})");
  EXPECT_NE(bare, converted);
}

// Each field maps to its v1 name in input order, duplicates are kept, and private_ maps to
// private. An empty input gives an empty list.
TEST(CalendarEventFieldTest, NamesFollowTheListInOrder) {
  using F = CalendarEventField;
  EXPECT_EQ(CalendarEventFieldConverter::getStringListV1({F::key, F::eventCategory, F::subject, F::ownerKey,
                                                          F::startDateTime, F::endDateTime, F::wholeDayEvent,
                                                          F::location}),
            (std::vector<std::string>{"key", "eventCategory", "subject", "ownerKey", "startDateTime",
                                      "endDateTime", "wholeDayEvent", "location"}));
  EXPECT_EQ(CalendarEventFieldConverter::getStringListV1({F::private_, F::content, F::private_}),
            (std::vector<std::string>{"private", "content", "private"}));
  EXPECT_TRUE(CalendarEventFieldConverter::getStringListV1({}).empty());
  // The map holds 13 entries, the same number as the event record's JSON members listed above.
  EXPECT_EQ(CalendarEventFieldConverter::_apiV1StringsMap().size(), 13u);
  // enumText uses the type name and the v1 spelling private, not the C++ name private_.
  EXPECT_EQ(foundation::model::enumText(F::private_), "CalendarEventField.private");
}

}  // namespace
