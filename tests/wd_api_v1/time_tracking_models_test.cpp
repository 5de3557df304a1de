// Time-tracking settings, categories, information texts, logged entries and the working-time report.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <concepts>

#include "foundation/errors.h"
#include "support/time_zone.h"
#include "wd_api_v1/api_helper.h"
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/get_time_tracking_category_model.h"
#include "wd_api_v1/model/get_time_tracking_information_text_model.h"
#include "wd_api_v1/model/information_text_model.h"
#include "wd_api_v1/model/logged_time_tracking_entry_list_model.h"
#include "wd_api_v1/model/logged_time_tracking_entry_model.h"
#include "wd_api_v1/model/logged_time_tracking_entry_type_model.h"
#include "wd_api_v1/model/patch_logged_time_tracking_entry_model.h"
#include "wd_api_v1/model/patch_time_tracking_category_model.h"
#include "wd_api_v1/model/patch_time_tracking_information_text_model.h"
#include "wd_api_v1/model/post_logged_time_tracking_entry_duration_model.h"
#include "wd_api_v1/model/post_logged_time_tracking_entry_model.h"
#include "wd_api_v1/model/post_logged_time_tracking_entry_range_model.h"
#include "wd_api_v1/model/post_logged_time_tracking_entry_response_model.h"
#include "wd_api_v1/model/post_time_tracking_category_model.h"
#include "wd_api_v1/model/post_time_tracking_information_text_model.h"
#include "wd_api_v1/model/time_tracking_settings_model.h"
#include "wd_api_v1/model/working_time_summary_report_model.h"

using foundation::DateTime;
using foundation::Json;
using foundation::MissingValueError;
using foundation::toJsonText;
using namespace wd_api_v1;

namespace {

// Same-shape classes and enums are separate types: no comparison across them compiles.
static_assert(!std::equality_comparable_with<InformationTextModel, PostTimeTrackingInformationTextModel>);
// Each pair has the same fields, yet the check ensures no operator== across them exists at compile
// time.
static_assert(!std::equality_comparable_with<GetTimeTrackingInformationTextModel,
                                             PatchTimeTrackingInformationTextModel>);
static_assert(!std::equality_comparable_with<TimeTrackingCategoryModelGroupEnum,
                                             GetTimeTrackingCategoryModelGroupEnum>);
static_assert(!std::equality_comparable_with<PostTimeTrackingCategoryModel, PatchTimeTrackingCategoryModel>);

// Empty settings still write both lists as [], in field order. In the second decode the item "x"
// is dropped as not an object. "Productive" misses the lower-case enum, and a string "true" is not
// a boolean, so both fields read as absent and only name is written.
TEST(TimeTrackingSettings, ListsCategoriesAndTexts) {
  const auto empty = TimeTrackingSettingsModel::fromJson(Json::parse("{}"));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->timeTrackingCategories.empty());
  EXPECT_TRUE(empty->informationTexts.empty());
  EXPECT_EQ(toJsonText(empty->toJson()), R"({"timeTrackingCategories":[],"informationTexts":[]})");

  const auto settings = TimeTrackingSettingsModel::fromJson(Json::parse(
      R"({"timeTrackingCategories":["x",)"
      R"({"index":"1","timeTrackingCategory":{"name":"OFFICE MEETING","group":"Productive","isAvailableForLogging":"true"}},)"
      R"({"index":"2","timeTrackingCategory":{"name":"ILLNESS","group":"statistical","isAvailableForLogging":false}}],)"
      R"("informationTexts":[{"index":"0","informationText":{"description":"Kundentermin"}}]})"));
  ASSERT_TRUE(settings);
  ASSERT_EQ(settings->timeTrackingCategories.size(), 2u);
  const auto& meeting = *settings->timeTrackingCategories[0].timeTrackingCategory;
  EXPECT_EQ(settings->timeTrackingCategories[0].index, "1");
  EXPECT_EQ(meeting.name, "OFFICE MEETING");
  EXPECT_FALSE(meeting.group);
  EXPECT_FALSE(meeting.isAvailableForLogging);
  EXPECT_EQ(toJsonText(meeting.toJson()), R"({"name":"OFFICE MEETING"})");
  const auto& illness = *settings->timeTrackingCategories[1].timeTrackingCategory;
  EXPECT_EQ(illness.group, TimeTrackingCategoryModelGroupEnum::statistical);
  EXPECT_EQ(illness.isAvailableForLogging, false);
  // toString prints absent fields as null and enum values by their wire spelling.
  EXPECT_EQ(illness.toString(),
            "TimeTrackingCategoryModel[name=ILLNESS, description=null, group=statistical, "
            "isAvailableForLogging=false]");
  ASSERT_EQ(settings->informationTexts.size(), 1u);
  EXPECT_EQ(settings->informationTexts[0].informationText->description, "Kundentermin");
}

// The create body needs a string name: a missing name or a number throws MissingValueError. An
// empty string is still a value and is written. The patch body has every field optional, so {}
// decodes and writes {}.
TEST(TimeTrackingCategories, PostRequiresTheNamePatchDoesNot) {
  EXPECT_THROW(PostTimeTrackingCategoryModel::fromJson(Json::parse("{}")), MissingValueError);
  EXPECT_THROW(PostTimeTrackingCategoryModel::fromJson(Json::parse(R"({"name":7})")), MissingValueError);
  EXPECT_EQ(toJsonText(PostTimeTrackingCategoryModel{""}.toJson()), R"({"name":""})");

  const auto patch = PatchTimeTrackingCategoryModel::fromJson(Json::parse("{}"));
  ASSERT_TRUE(patch);
  EXPECT_FALSE(patch->name);
  EXPECT_EQ(toJsonText(patch->toJson()), "{}");

  // The read model uses its own group enum type, separate from the settings one, even for the same
  // spelling.
  const auto read =
      GetTimeTrackingCategoryModel::fromJson(Json::parse(R"({"name":"N","group":"unproductive"})"));
  EXPECT_EQ(read->group, GetTimeTrackingCategoryModelGroupEnum::unproductive);
}

TEST(TimeTrackingInformationTexts, SameShapeStaysFourClasses) {
  const Json json = Json::parse(R"({"description":"Fahrt"})");
  // Equality goes by description only, so one differing character breaks it.
  EXPECT_EQ(*InformationTextModel::fromJson(json), (InformationTextModel{"Fahrt"}));
  EXPECT_NE(*InformationTextModel::fromJson(json), (InformationTextModel{"Fahrzeit"}));
  EXPECT_EQ(*PostTimeTrackingInformationTextModel::fromJson(json),
            (PostTimeTrackingInformationTextModel{"Fahrt"}));

  // Each name decodes to its own class and prints its own name.
  struct Case {
    const char* type;
    std::string text;
  };
  // The lambda tries each of the four classes with a pointer any_cast and returns "?" for anything
  // else. A name decoding to the wrong class therefore fails the text comparison instead of
  // passing by shape.
  const auto textOf = [](const std::any& value) -> std::string {
    if (auto m = std::any_cast<InformationTextModel>(&value)) return m->toString();
    if (auto m = std::any_cast<GetTimeTrackingInformationTextModel>(&value)) return m->toString();
    if (auto m = std::any_cast<PostTimeTrackingInformationTextModel>(&value)) return m->toString();
    if (auto m = std::any_cast<PatchTimeTrackingInformationTextModel>(&value)) return m->toString();
    return "?";
  };
  for (const auto& c :
       {Case{"InformationTextModel", "InformationTextModel[description=Fahrt]"},
        Case{"GetTimeTrackingInformationTextModel", "GetTimeTrackingInformationTextModel[description=Fahrt]"},
        Case{"PostTimeTrackingInformationTextModel",
             "PostTimeTrackingInformationTextModel[description=Fahrt]"},
        Case{"PatchTimeTrackingInformationTextModel",
             "PatchTimeTrackingInformationTextModel[description=Fahrt]"}}) {
    EXPECT_EQ(textOf(deserialize(R"({"description":"Fahrt"})", c.type)), c.text) << c.type;
  }
  // A patch with nothing set writes {} and hashes to 0.
  EXPECT_EQ(toJsonText(PatchTimeTrackingInformationTextModel{}.toJson()), "{}");
  EXPECT_EQ(PatchTimeTrackingInformationTextModel{}.hashCode(), 0);
}

TEST(LoggedTimeTrackingEntryType, DecodesAndTravelsAsItsWireValue) {
  // The enum decodes only from its exact lower-case wire string. "Range", an empty string, null
  // and a number each give an empty std::any rather than throwing.
  EXPECT_EQ(std::any_cast<LoggedTimeTrackingEntryTypeModel>(
                deserialize("\"duration\"", "LoggedTimeTrackingEntryTypeModel")),
            LoggedTimeTrackingEntryTypeModel::duration);
  for (const char* unknown : {"\"Range\"", "\"\"", "null", "1"}) {
    EXPECT_FALSE(deserialize(unknown, "LoggedTimeTrackingEntryTypeModel").has_value()) << unknown;
  }
  // parameterToString gives the wire value for the enum and for an optional holding it. In csv
  // format, _queryParams joins a list of values with commas under one key.
  EXPECT_EQ(parameterToString(LoggedTimeTrackingEntryTypeModel::range), "range");
  EXPECT_EQ(parameterToString(std::optional(LoggedTimeTrackingEntryTypeModel::duration)), "duration");
  const std::vector types{LoggedTimeTrackingEntryTypeModel::range,
                          LoggedTimeTrackingEntryTypeModel::duration};
  EXPECT_EQ(_queryParams("csv", "type", types).at(0).value(), "range,duration");
}

// startTime is given as the integer 50400 and is written back as 50400.0, so this body is not
// round-trip exact. The duration body's 1.75 is.
constexpr const char* kRangeBody =
    R"({"loggedTimeTrackingEntryType":"range","employeeKey":"E1","date":"2024-03-05","startTime":50400,)"
    R"("timeTrackingCategory":{"name":"OFFICE MEETING"}})";
constexpr const char* kDurationBody =
    R"({"loggedTimeTrackingEntryType":"duration","employeeKey":"E1","date":"2024-03-05","duration":1.75,)"
    R"("timeTrackingCategory":{"name":"OFFICE MEETING"}})";

TEST(PostLoggedTimeTrackingEntry, EachBodyReadsAndWritesItsOwnKeys) {
  // Each zone is checked to make sure the date-only field stays 2024-03-05 on decode and write.
  for (const char* zone : test_support::kTestTimeZones) {
    test_support::ScopedTimeZone tz(zone);
    const auto range = PostLoggedTimeTrackingEntryRangeModel::fromJson(Json::parse(kRangeBody));
    ASSERT_TRUE(range) << zone;
    EXPECT_EQ(range->startTime, 50400.0);
    EXPECT_EQ(range->date, DateTime::local(2024, 3, 5)) << zone;
    EXPECT_EQ(
        toJsonText(range->toJson()),
        R"({"loggedTimeTrackingEntryType":"range","employeeKey":"E1","date":"2024-03-05","startTime":50400.0,)"
        R"("timeTrackingCategory":{"name":"OFFICE MEETING"}})")
        << zone;

    const auto duration = PostLoggedTimeTrackingEntryDurationModel::fromJson(Json::parse(kDurationBody));
    ASSERT_TRUE(duration) << zone;
    EXPECT_EQ(duration->duration, 1.75);
    EXPECT_EQ(toJsonText(duration->toJson()), kDurationBody) << zone;
  }
  // Neither body checks that the type matches its shape.
  EXPECT_EQ(PostLoggedTimeTrackingEntryRangeModel::fromJson(
                Json::parse(R"({"loggedTimeTrackingEntryType":"duration",)"
                            R"("employeeKey":"E1","date":"2024-03-05","startTime":1,)"
                            R"("timeTrackingCategory":{"name":"N"}})"))
                ->loggedTimeTrackingEntryType,
            LoggedTimeTrackingEntryTypeModel::duration);
}

// The flat body requires both startTime and duration, so each single-shape body, lacking one of
// them, throws MissingValueError.
TEST(PostLoggedTimeTrackingEntry, FlatBodyRequiresStartAndDuration) {
  EXPECT_THROW(PostLoggedTimeTrackingEntryModel::fromJson(Json::parse(kDurationBody)), MissingValueError);
  EXPECT_THROW(PostLoggedTimeTrackingEntryModel::fromJson(Json::parse(kRangeBody)), MissingValueError);

  // Keys are given in a scrambled order and written back in field order. The integer duration 2
  // comes out as 2.0.
  const auto both = PostLoggedTimeTrackingEntryModel::fromJson(Json::parse(
      R"({"duration":2,"loggedTimeTrackingEntryType":"duration","employeeKey":"E1","date":"2024-03-05","startTime":28800.0,)"
      R"("informationText":{"description":"Fahrt"},"timeTrackingCategory":{"name":"N"},"projectKey":"P1"})"));
  ASSERT_TRUE(both);
  EXPECT_EQ(
      toJsonText(both->toJson()),
      R"({"loggedTimeTrackingEntryType":"duration","projectKey":"P1","employeeKey":"E1","date":"2024-03-05",)"
      R"("startTime":28800.0,"timeTrackingCategory":{"name":"N"},"informationText":{"description":"Fahrt"},"duration":2.0})");

  // Fields left unset in the designated initializer behave differently. projectKey and
  // informationText are omitted. startTime and duration are still written, as 0.0. The date's
  // 23:30 time is dropped, leaving only 2024-12-31.
  const PostLoggedTimeTrackingEntryModel built{
      .loggedTimeTrackingEntryType = LoggedTimeTrackingEntryTypeModel::range,
      .employeeKey = "E2",
      .date = DateTime::local(2024, 12, 31, 23, 30),
      .timeTrackingCategory = {"N"}};
  EXPECT_EQ(
      toJsonText(built.toJson()),
      R"({"loggedTimeTrackingEntryType":"range","employeeKey":"E2","date":"2024-12-31","startTime":0.0,)"
      R"("timeTrackingCategory":{"name":"N"},"duration":0.0})");
}

TEST(PostLoggedTimeTrackingEntry, CreatingBodiesFailWithoutARequiredValue) {
  // Each edit of an otherwise complete body, which carries both startTime and duration.
  const Json complete = Json::parse(
      R"({"loggedTimeTrackingEntryType":"range","employeeKey":"E1","date":"2024-03-05","startTime":50400,"duration":1.0,)"
      R"("timeTrackingCategory":{"name":"N"}})");
  ASSERT_TRUE(PostLoggedTimeTrackingEntryModel::fromJson(complete));
  struct Case {
    const char* key;
    Json value;  // null removes the key
  };
  // Each case sets one key to a bad value or removes it: a wrong-case or unknown type, a missing
  // or numeric employeeKey, an unparseable or missing date, a quoted startTime, or a category that
  // is empty or not an object.
  const Case cases[] = {
      {"loggedTimeTrackingEntryType", "Range"},
      {"loggedTimeTrackingEntryType", "other"},
      {"employeeKey", nullptr},
      {"employeeKey", 5},
      {"date", "5.3.2024"},
      {"date", nullptr},
      {"startTime", "50400"},
      {"timeTrackingCategory", Json::object()},
      {"timeTrackingCategory", "N"},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh copy of the complete body, so edits do not pile up across
    // cases.
    Json body = complete;
    if (c.value.is_null()) {
      body.erase(c.key);
    } else {
      body[c.key] = c.value;
    }
    EXPECT_THROW(PostLoggedTimeTrackingEntryModel::fromJson(body), MissingValueError) << body.dump();
    EXPECT_THROW(PostLoggedTimeTrackingEntryRangeModel::fromJson(body), MissingValueError) << body.dump();
    // The duration body decodes kDurationBody without any startTime, so a bad startTime is not
    // expected to fail it.
    if (std::string(c.key) != "startTime") {
      EXPECT_THROW(PostLoggedTimeTrackingEntryDurationModel::fromJson(body), MissingValueError)
          << body.dump();
    }
  }
  // Through the switch the failure stays a missing-value error.
  EXPECT_THROW(deserialize(kDurationBody, "PostLoggedTimeTrackingEntryModel"), MissingValueError);
}

TEST(LoggedTimeTrackingEntry, BadValuesLeaveOnlyTheirFieldAbsent) {
  // The read model never throws on a bad value. A wrong-case type and a quoted startTime read as
  // absent, while integer endTime becomes 57600.0. The +01:00 offset is normalised, so 10:00
  // becomes 09:00 UTC. A numeric exportDateTime of 0 reads as the epoch.
  const auto entry = LoggedTimeTrackingEntryModel::fromJson(Json::parse(
      R"({"key":"K1","loggedTimeTrackingEntryType":"Range","employeeKey":"E1","startTime":"50400","endTime":57600,)"
      R"("date":"2024-03-05","creationDateTime":"2024-03-05T10:00:00+01:00","exportDateTime":0,)"
      R"("timeTrackingCategory":{"name":"N","group":"productive"},"informationText":{"description":"d"}})"));
  ASSERT_TRUE(entry);
  EXPECT_FALSE(entry->loggedTimeTrackingEntryType);
  EXPECT_FALSE(entry->startTime);
  EXPECT_EQ(entry->endTime, 57600.0);
  EXPECT_EQ(entry->creationDateTime, DateTime::utc(2024, 3, 5, 9));
  EXPECT_EQ(entry->exportDateTime, DateTime::utc(1970));
  EXPECT_EQ(entry->timeTrackingCategory->group, GetTimeTrackingCategoryModelGroupEnum::productive);
  // Absent fields are left out, and exportDateTime is written last, following field order rather
  // than input order.
  EXPECT_EQ(
      toJsonText(entry->toJson()),
      R"({"key":"K1","employeeKey":"E1","endTime":57600.0,"date":"2024-03-05",)"
      R"("creationDateTime":"2024-03-05T09:00:00.000Z","timeTrackingCategory":{"name":"N","group":"productive"},)"
      R"("informationText":{"description":"d"},"exportDateTime":"1970-01-01T00:00:00.000Z"})");
  // rfind with position 0 acts as a starts-with check; absent fields print as null.
  EXPECT_EQ(entry->toString().rfind(
                "LoggedTimeTrackingEntryModel[key=K1, loggedTimeTrackingEntryType=null, projectKey=null", 0),
            0u);
}

TEST(LoggedTimeTrackingEntryList, CountsAreRequiredTheListIsNot) {
  // Missing totalCount or a non-integer 1.5 throws MissingValueError. A missing list is allowed
  // and written as [].
  EXPECT_THROW(LoggedTimeTrackingEntryListModel::fromJson(
                   Json::parse(R"({"loggedTimeTrackingEntries":[],"count":0})")),
               MissingValueError);
  EXPECT_THROW(LoggedTimeTrackingEntryListModel::fromJson(Json::parse(R"({"count":0,"totalCount":1.5})")),
               MissingValueError);

  const auto noList =
      LoggedTimeTrackingEntryListModel::fromJson(Json::parse(R"({"count":0,"totalCount":3})"));
  ASSERT_TRUE(noList);
  EXPECT_EQ(toJsonText(noList->toJson()), R"({"loggedTimeTrackingEntries":[],"count":0,"totalCount":3})");

  // The null item is dropped, leaving two entries; the second keeps its decoded duration type.
  const auto page = std::any_cast<LoggedTimeTrackingEntryListModel>(deserialize(
      R"({"loggedTimeTrackingEntries":[{"key":"a"},null,{"key":"b","loggedTimeTrackingEntryType":"duration"}],"count":2,"totalCount":9})",
      "LoggedTimeTrackingEntryListModel"));
  ASSERT_EQ(page.loggedTimeTrackingEntries.size(), 2u);
  EXPECT_EQ(page.loggedTimeTrackingEntries[1].key, "b");
  EXPECT_EQ(page.loggedTimeTrackingEntries[1].loggedTimeTrackingEntryType,
            LoggedTimeTrackingEntryTypeModel::duration);
  EXPECT_EQ(page.totalCount, 9);
}

TEST(TimeTrackingChangesAndReports, WriteOnlyWhatIsSet) {
  struct Case {
    const char* type;
    const char* json;
    const char* written;
  };
  // The lambda renders whichever of the three classes the std::any holds, returning "?" otherwise
  // so a wrong class shows up as a mismatch.
  const auto written = [](const std::any& value) -> std::string {
    if (auto m = std::any_cast<PatchLoggedTimeTrackingEntryModel>(&value)) return toJsonText(m->toJson());
    if (auto m = std::any_cast<WorkingTimeSummaryReportModel>(&value)) return toJsonText(m->toJson());
    if (auto m = std::any_cast<PostLoggedTimeTrackingEntryResponseModel>(&value))
      return toJsonText(m->toJson());
    return "?";
  };
  // Each case gives the type name, the input and the exact text written back. A patch drops a
  // quoted startTime but keeps an empty category as {}, which the create body rejects. The report
  // writes a timestamp as its date only, writes 40 as 40.0, drops the quoted "80", and orders keys
  // by field.
  const Case cases[] = {
      {"PatchLoggedTimeTrackingEntryModel", R"({"duration":1.75})", R"({"duration":1.75})"},
      {"PatchLoggedTimeTrackingEntryModel", "{}", "{}"},
      {"PatchLoggedTimeTrackingEntryModel",
       R"({"timeTrackingCategory":{},"date":"2024-03-05","startTime":"1"})",
       R"({"date":"2024-03-05","timeTrackingCategory":{}})"},
      {"WorkingTimeSummaryReportModel", "{}", "{}"},
      {"WorkingTimeSummaryReportModel",
       R"({"lastUpdatedDate":"2024-03-05T23:30:00","usedBudget":40,"evaluatedBudget":"80"})",
       R"({"usedBudget":40.0,"lastUpdatedDate":"2024-03-05"})"},
      {"PostLoggedTimeTrackingEntryResponseModel", "{}", "{}"},
      {"PostLoggedTimeTrackingEntryResponseModel", R"({"key":"K9"})", R"({"key":"K9"})"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(written(deserialize(c.json, c.type)), c.written) << c.type << " " << c.json;
}

}  // namespace
