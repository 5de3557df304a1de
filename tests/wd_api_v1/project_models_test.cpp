// Project list, project and project address models.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "support/time_zone.h"
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/project_list_model.h"

using foundation::DateTime;
using foundation::Json;
using foundation::MissingValueError;
using foundation::toJsonText;
using namespace wd_api_v1;

namespace {

// Reads one project and unwraps it, so a text that fromJson cannot turn into a model fails the
// test at value().
ProjectModel project(const std::string& text) { return ProjectModel::fromJson(Json::parse(text)).value(); }

// Every field set, keys in field order, values as toJson writes them.
constexpr const char* kFullProject =
    R"({"key":"P00001","projectType":"active","startDate":"2022-01-15","description":"Neubau Halle 2","keyword":"Halle",)"
    R"("subject":"Bau","mainProject":"P00000",)"
    R"("postAddress":{"addressKey":"AD1","contactName":"Berg","line1":"Muster GmbH","street":"Hauptstraße 1",)"
    R"("zipCodeAndCity":"12345 Musterstadt","phone":"030 1","mobilePhone":"0170 1"},)"
    R"("deliveryAddress":{"addressKey":"AD2","contactName":"Lager","title":"Firma","line1":"Muster GmbH","line2":"Lager",)"
    R"("line3":"Tor 3","street":"Weg 5","zipCodeAndCity":"54321 Lagerstadt","countryName":"Deutschland","countryCode":"DE",)"
    R"("phone":"040 1","fax":"040 2","mobilePhone":"0171 1","privatePhone":"040 3","email":"l@x.example",)"
    R"("privateEmail":"p@x.example","webpage":"x.example"},)"
    R"("currency":"EUR","note":"Zufahrt über Tor 3","lastChangeDateTime":"2024-03-05T09:00:00.000Z",)"
    R"("totalTimeOffered":120.0,"laborCostOffered":6000.0,"purchasingMaterialsCostOffered":2500.5,)"
    R"("equipmentCostOffered":300.0,"externalServicesCostOffered":125.0,"totalCostOffered":8925.5,)"
    R"("totalTimeOfRealization":98.5,"laborCostOfRealization":4925.0,"purchasingMaterialsCostOfRealization":2400.0,)"
    R"("equipmentCostOfRealization":280.0,"externalServicesCostOfRealization":0.0,"totalCostOfRealization":7605.0,)"
    R"("evaluationLastUpdateDate":"2024-03-01",)"
    R"("additionalAddresses":[{"index":"0","additionalAddress":{"addressKey":"AD3","description":"Architekt"}}],)"
    R"("isAvailableForTimeTrackingLogging":true})";

// Runs under each test time zone, because date-only fields are local midnights and the written
// text must not shift with the zone.
TEST(ProjectModels, FullProjectReadsEveryFieldAndWritesTheSameTextInEveryZone) {
  for (const char* zone : test_support::kTestTimeZones) {
    test_support::ScopedTimeZone tz(zone);
    const ProjectModel full = project(kFullProject);
    EXPECT_EQ(full.projectType, ProjectModelProjectTypeEnum::active);
    // A date-only value reads as local midnight of that day, so it equals DateTime::local in every
    // zone.
    EXPECT_EQ(full.startDate, DateTime::local(2022, 1, 15)) << zone;
    EXPECT_EQ(full.deliveryAddress->webpage, "x.example");
    EXPECT_EQ(full.externalServicesCostOfRealization, 0.0);
    ASSERT_EQ(full.additionalAddresses.size(), 1u);
    EXPECT_EQ(full.additionalAddresses[0].additionalAddress->description, "Architekt");
    EXPECT_EQ(full.isAvailableForTimeTrackingLogging, true);
    // Exact text equality also checks that whole numbers such as 120 are written as 120.0 and that
    // keys follow field order.
    EXPECT_EQ(toJsonText(full.toJson()), kFullProject) << zone;
  }
  EXPECT_TRUE(project(kFullProject).toString().starts_with("ProjectModel[key=P00001, projectType=active, "));
}

TEST(ProjectModels, KeyAndTypeOnly) {
  const ProjectModel pending = project(R"({"key":"P1","projectType":"pending"})");
  EXPECT_EQ(pending.projectType, ProjectModelProjectTypeEnum::pending);
  EXPECT_FALSE(pending.startDate);
  EXPECT_FALSE(pending.postAddress);
  // Absent optional fields are left out of the output, but additionalAddresses is still written,
  // here as [].
  EXPECT_EQ(toJsonText(pending.toJson()), R"({"key":"P1","projectType":"pending","additionalAddresses":[]})");
  // Wire values are case-sensitive and must be strings. Anything else leaves projectType empty
  // instead of failing the project.
  for (const char* json : {R"({"projectType":"Active"})", R"({"projectType":"open"})", R"({"projectType":0})",
                           R"({"projectType":null})"}) {
    EXPECT_FALSE(project(json).projectType) << json;
  }
  // Address fields that are not JSON objects read as absent.
  EXPECT_FALSE(project(R"({"postAddress":"AD1","deliveryAddress":[]})").postAddress);
}

TEST(ProjectModels, EvaluationFiguresReadWholeNumbers) {
  struct Case {
    const char* json;
    std::optional<double> expected;
  };
  // Integer and fractional JSON numbers both read as double, while a quoted number reads as
  // absent.
  for (const auto& c :
       {Case{R"({"totalCostOffered":125})", 125.0}, Case{R"({"totalCostOffered":125.0})", 125.0},
        Case{R"({"totalCostOffered":125.5})", 125.5}, Case{R"({"totalCostOffered":"125"})", std::nullopt}}) {
    EXPECT_EQ(project(c.json).totalCostOffered, c.expected) << c.json;
  }
  // A value read from 125 is written back as 125.0.
  EXPECT_EQ(toJsonText(project(R"({"totalCostOffered":125})").toJson()),
            R"({"totalCostOffered":125.0,"additionalAddresses":[]})");
}

TEST(ProjectModels, DatesAndDateTimes) {
  for (const char* zone : test_support::kTestTimeZones) {
    test_support::ScopedTimeZone tz(zone);
    const ProjectModel read =
        project(R"({"startDate":"2022-01-15","lastChangeDateTime":"2024-03-05T10:00:00+01:00"})");
    EXPECT_EQ(read.startDate, DateTime::local(2022, 1, 15));
    // An offset date-time is converted to UTC: 10:00 at +01:00 becomes 09:00, written with
    // milliseconds and a Z suffix.
    EXPECT_EQ(read.lastChangeDateTime, DateTime::utc(2024, 3, 5, 9));
    EXPECT_EQ(
        toJsonText(read.toJson()),
        R"({"startDate":"2022-01-15","lastChangeDateTime":"2024-03-05T09:00:00.000Z","additionalAddresses":[]})")
        << zone;
  }
}

TEST(ProjectModels, ListAnswer) {
  // A missing projects list reads as empty, but count and totalCount are required.
  const auto empty = ProjectListModel::fromJson(Json::parse(R"({"count":0,"totalCount":0})"));
  EXPECT_TRUE(empty->projects.empty());
  EXPECT_EQ(toJsonText(empty->toJson()), R"({"projects":[],"count":0,"totalCount":0})");

  // List entries that are not objects are skipped, so 7 is dropped and P2 ends up at index 1.
  const auto page = ProjectListModel::fromJson(
      Json::parse(R"({"projects":[{"key":"P1"},7,{"key":"P2"}],"count":2,"totalCount":40})"));
  ASSERT_EQ(page->projects.size(), 2u);
  EXPECT_EQ(page->projects[1].key, "P2");

  // count and totalCount must be JSON integers, so 5.0, "5" or a missing totalCount each throw
  // MissingValueError.
  for (const char* bad : {R"({"projects":[],"count":5.0,"totalCount":5})",
                          R"({"projects":[],"count":"5","totalCount":5})", R"({"projects":[],"count":5})"}) {
    EXPECT_THROW(ProjectListModel::fromJson(Json::parse(bad)), MissingValueError) << bad;
  }
}

TEST(ProjectModels, EqualityFollowsContent) {
  const ProjectModel a = project(kFullProject);
  const ProjectModel b = project(kFullProject);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.hashCode(), b.hashCode());
  // Changing one field inside a list entry is enough to break equality, so comparison reaches into
  // nested list items.
  ProjectModel changed = b;
  changed.additionalAddresses[0].index = "1";
  EXPECT_NE(a, changed);
  EXPECT_EQ(a.postAddress, b.postAddress);
  // The nested address models have their own equality and hashCode, which match for equal reads.
  EXPECT_EQ(a.deliveryAddress->hashCode(), b.deliveryAddress->hashCode());
}

TEST(ProjectModels, TypeNameSwitchKnowsEveryClass) {
  for (const char* name :
       {"ProjectListModel", "ProjectModel", "ProjectModelPostAddress", "ProjectModelDeliveryAddress"}) {
    EXPECT_TRUE(typeRegistry().find(name)) << name;
  }
  // Nested enums are not registered by name.
  EXPECT_FALSE(typeRegistry().find("ProjectModelProjectTypeEnum"));
  const auto page = std::any_cast<ProjectListModel>(
      deserialize(R"({"projects":[{"key":"P1"}],"count":1,"totalCount":1})", "ProjectListModel"));
  EXPECT_EQ(page.projects.at(0).key, "P1");
}

}  // namespace
