// App project records, and v1 and v0 project answers converted into them.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "pelmor_connection/models/project/model/project_counted_list_model_v0_extensions.h"
#include "pelmor_connection/models/project/model/project_counted_list_model_v1_extensions.h"
#include "pelmor_connection/models/project/model/project_model_v0_extensions.h"
#include "pelmor_connection/models/project/model/project_model_v1_extensions.h"

using foundation::DateTime;
using foundation::Json;
using namespace pelmor_connection;

namespace {

// Parses the text and calls M::fromJson. An empty result throws, so a broken fixture fails the
// test instead of running on a default model.
template <class M>
M decoded(const char* json) {
  auto model = M::fromJson(Json::parse(json));
  if (!model) throw std::runtime_error("no model");
  return *model;
}

// A v1 project using projectType, subject, nested address objects and the "OfRealization" costs.
// It also carries a v1-only availability flag that the app record drops.
const char* kV1Project = R"({
    "key": "P-1", "projectType": "pending", "startDate": "2023-01-15", "description": "Umbau",
    "keyword": "kw", "subject": "Halle 3", "mainProject": "P-0",
    "postAddress": {"addressKey": "K100", "contactName": "c", "line1": "Anna", "street": "Weg 1",
      "zipCodeAndCity": "50667 Köln", "phone": "p", "mobilePhone": "m"},
    "deliveryAddress": {"addressKey": "K200", "line3": "Tor 2", "privateEmail": "pe"},
    "currency": "EUR", "note": "n", "lastChangeDateTime": "2022-06-22T12:38:18Z",
    "totalTimeOffered": 1, "laborCostOffered": 2, "purchasingMaterialsCostOffered": 3,
    "equipmentCostOffered": 4, "externalServicesCostOffered": 5, "totalCostOffered": 6,
    "totalTimeOfRealization": 7, "laborCostOfRealization": 8, "purchasingMaterialsCostOfRealization": 9,
    "equipmentCostOfRealization": 10, "externalServicesCostOfRealization": 11, "totalCostOfRealization": 12.5,
    "evaluationLastUpdateDate": "2022-07-01",
    "additionalAddresses": [
      {"index": "a", "additionalAddress": {"addressKey": "K7", "description": "Bauleitung"}},
      {"index": "b", "additionalAddress": {"addressKey": "K8"}}],
    "isAvailableForTimeTrackingLogging": true})";

// The same project in v0 form. It has the one-letter recordType "O", "regard", flat address
// members, "Delivered" costs, laborCostOffered written as the string "2.5" and only a date for
// lastChangeDate.
const char* kV0Project = R"({
    "key": "P-1", "recordType": "O", "startDate": "2023-01-15", "description": "Umbau", "keyword": "kw",
    "regard": "Halle 3", "mainProject": "P-0", "updateDate": "2022-07-01", "lastChangeDate": "2022-06-22",
    "currency": "EUR", "totalTimeOffered": 7, "laborCostOffered": "2.5", "purchasingMaterialsCostOffered": 3,
    "equipmentCostOffered": 4, "externalServicesCostOffered": 5, "totalCostOffered": 6,
    "totalTimeDelivered": 11, "laborCostDelivered": 12, "purchasingMaterialsCostDelivered": 13,
    "equipmentCostDelivered": 14, "externalServicesCostDelivered": 15, "totalCostDelivered": 16.25,
    "note": "n", "addressName": "K100", "addressLine1": "Anna", "addressStreet": "Weg 1",
    "addressZipCodeAndCity": "50667 Köln",
    "additionalAddresses": [
      {"description": "Bauleitung", "name": "K7", "contactName": "c", "line1": "l1", "line2": "l2",
       "line3": "l3", "street": "s", "zipCodeAndCity": "z", "phone": "p", "fax": "f", "email": "e",
       "mobilePhone": "m"},
      {"name": "K8"}]})";

TEST(ProjectV1ConversionTest, CopiesEveryFieldUnderItsAppName) {
  // Shows the renames: projectType becomes status, subject becomes regard, and addressKey becomes
  // addressName in the post address but key in the delivery address. Plain dates become local
  // midnight, the "Z" time becomes UTC, and integer costs become doubles.
  const ProjectModel expected({
      .key = "P-1",
      .status = ProjectStatus::pending,
      .startDate = DateTime::local(2023, 1, 15),
      .description = "Umbau",
      .keyword = "kw",
      .regard = "Halle 3",
      .mainProject = "P-0",
      .postAddress = ProjectModelPostAddress({.addressName = "K100",
                                              .contactName = "c",
                                              .addressLine1 = "Anna",
                                              .addressStreet = "Weg 1",
                                              .addressZipCodeAndCity = "50667 Köln",
                                              .phone = "p",
                                              .mobilePhone = "m"}),
      .deliveryAddress = ProjectModelDeliveryAddress({.key = "K200", .line3 = "Tor 2", .privateEmail = "pe"}),
      .currency = "EUR",
      .note = "n",
      .lastChangeDateTime = DateTime::utc(2022, 6, 22, 12, 38, 18),
      .totalTimeOffered = 1.0,
      .laborCostOffered = 2.0,
      .purchasingMaterialsCostOffered = 3.0,
      .equipmentCostOffered = 4.0,
      .externalServicesCostOffered = 5.0,
      .totalCostOffered = 6.0,
      .totalTimeOfRealization = 7.0,
      .laborCostOfRealization = 8.0,
      .purchasingMaterialsCostOfRealization = 9.0,
      .equipmentCostOfRealization = 10.0,
      .externalServicesCostOfRealization = 11.0,
      .totalCostOfRealization = 12.5,
      .evaluationLastUpdateDate = DateTime::local(2022, 7, 1),
      .additionalAddresses =
          std::vector{AdditionalAddressModelIndexed({.index = "a",
                                                     .additionalAddress = AdditionalAddressModel(
                                                         {.description = "Bauleitung", .key = "K7"})}),
                      AdditionalAddressModelIndexed(
                          {.index = "b", .additionalAddress = AdditionalAddressModel({.key = "K8"})})},
  });
  const ProjectModel project = ExtendedApiV1Model::toAppModel(decoded<wd_api_v1::ProjectModel>(kV1Project));
  EXPECT_EQ(project, expected);
  // Equal records must also give equal hash codes.
  EXPECT_EQ(project.hashCode(), expected.hashCode());
}

TEST(ProjectV1ConversionTest, AbsentAddressesGiveRecordsWithNullFields) {
  // A default v1 model, with every member absent.
  const ProjectModel bare = ExtendedApiV1Model::toAppModel(wd_api_v1::ProjectModel{});
  // The post address is never missing. An absent one gives a record with all members null.
  EXPECT_EQ(bare.postAddress(), ProjectModelPostAddress({}));
  // In v1 the delivery address is filled with an all-null record even when the answer has none,
  // unlike v0 below.
  ASSERT_TRUE(bare.deliveryAddress());
  EXPECT_EQ(*bare.deliveryAddress(), ProjectModelDeliveryAddress({}));
  EXPECT_EQ(bare.status(), std::nullopt);
  EXPECT_TRUE(bare.additionalAddresses().empty());

  // Every v1 projectType value converts to a status with the same wire text, so the two
  // enumerations have to be kept in step.
  for (const auto type : foundation::model::enumValues<wd_api_v1::ProjectModelProjectTypeEnum>()) {
    const auto converted = ExtendedApiV1Model::toAppModel(wd_api_v1::ProjectModel{.projectType = type});
    ASSERT_TRUE(converted.status());
    EXPECT_EQ(ProjectStatusConverter::getString(*converted.status()), foundation::model::wireValue(type));
  }
}

TEST(ProjectV0ConversionTest, RenamedMembersRealsAndNoDeliveryAddress) {
  const ProjectModel project = ExtendedApiV0Model::toAppModel(decoded<wd_api_v0::ProjectModel>(kV0Project));
  EXPECT_EQ(project.key(), "P-1");
  // The one-letter code "O" reads as active.
  EXPECT_EQ(project.status(), ProjectStatus::active);
  EXPECT_EQ(project.startDate(), DateTime::local(2023, 1, 15));
  EXPECT_EQ(project.regard(), "Halle 3");
  EXPECT_EQ(project.mainProject(), "P-0");
  EXPECT_EQ(project.currency(), "EUR");
  EXPECT_EQ(project.note(), "n");
  // v0 sends only a date, so lastChangeDateTime becomes local midnight, where v1 gives a UTC time.
  EXPECT_EQ(project.lastChangeDateTime(), DateTime::local(2022, 6, 22));
  // v0's updateDate fills evaluationLastUpdateDate.
  EXPECT_EQ(project.evaluationLastUpdateDate(), DateTime::local(2022, 7, 1));
  // Only the four flat address members present in the answer fill the post address; contactName,
  // phone and mobilePhone stay null.
  EXPECT_EQ(project.postAddress(), ProjectModelPostAddress({.addressName = "K100",
                                                            .addressLine1 = "Anna",
                                                            .addressStreet = "Weg 1",
                                                            .addressZipCodeAndCity = "50667 Köln"}));
  // v0 has no delivery address at all, so it stays null rather than empty.
  EXPECT_EQ(project.deliveryAddress(), std::nullopt);

  // Offered values keep their names; the "Delivered" values are the realised ones.
  const std::pair<std::optional<double>, double> numbers[] = {
      {project.totalTimeOffered(), 7.0},
      {project.laborCostOffered(), 2.5},
      {project.purchasingMaterialsCostOffered(), 3.0},
      {project.equipmentCostOffered(), 4.0},
      {project.externalServicesCostOffered(), 5.0},
      {project.totalCostOffered(), 6.0},
      {project.totalTimeOfRealization(), 11.0},
      {project.laborCostOfRealization(), 12.0},
      {project.purchasingMaterialsCostOfRealization(), 13.0},
      {project.equipmentCostOfRealization(), 14.0},
      {project.externalServicesCostOfRealization(), 15.0},
      {project.totalCostOfRealization(), 16.25},
  };
  // The string "2.5" for laborCostOffered reads as the number 2.5. Each pair is labelled by its
  // index when it fails.
  for (std::size_t i = 0; i < std::size(numbers); ++i) EXPECT_EQ(numbers[i].first, numbers[i].second) << i;
  // An integer from v0 is written as a real.
  EXPECT_EQ(foundation::toJsonText(project.toJson()["totalTimeOffered"]), "7.0");

  // v0 additional addresses give their name as the key and copy every other member. Order follows
  // the answer.
  EXPECT_EQ(project.additionalAddresses(),
            (std::vector{AdditionalAddressModelIndexed({.additionalAddress = AdditionalAddressModel({
                                                            .description = "Bauleitung",
                                                            .key = "K7",
                                                            .contactName = "c",
                                                            .line1 = "l1",
                                                            .line2 = "l2",
                                                            .line3 = "l3",
                                                            .street = "s",
                                                            .zipCodeAndCity = "z",
                                                            .phone = "p",
                                                            .fax = "f",
                                                            .email = "e",
                                                            .mobilePhone = "m",
                                                        })}),
                         AdditionalAddressModelIndexed(
                             {.additionalAddress = AdditionalAddressModel({.key = "K8"})})}));
  // v0 sends no index, so each entry's index stays null.
  for (const auto& entry : project.additionalAddresses()) EXPECT_EQ(entry.index(), std::nullopt);

  // A default v0 model gives an all-null post address, no delivery address, unset numbers and an
  // empty address list.
  const ProjectModel bare = ExtendedApiV0Model::toAppModel(wd_api_v0::ProjectModel{});
  EXPECT_EQ(bare.postAddress(), ProjectModelPostAddress({}));
  EXPECT_EQ(bare.deliveryAddress(), std::nullopt);
  EXPECT_EQ(bare.totalCostOfRealization(), std::nullopt);
  EXPECT_TRUE(bare.additionalAddresses().empty());
}

TEST(ProjectV0ConversionTest, RecordTypeCodesAndNames) {
  // recordType takes the codes O, W and A as well as the full names. Matching is case-sensitive,
  // so "o" fails, and unknown, empty or absent values give no status.
  const std::pair<const char*, std::optional<ProjectStatus>> cases[] = {
      {R"({"recordType":"O"})", ProjectStatus::active},
      {R"({"recordType":"W"})", ProjectStatus::pending},
      {R"({"recordType":"A"})", ProjectStatus::closed},
      {R"({"recordType":"active"})", ProjectStatus::active},
      {R"({"recordType":"pending"})", ProjectStatus::pending},
      {R"({"recordType":"closed"})", ProjectStatus::closed},
      {R"({"recordType":"X"})", std::nullopt},
      {R"({"recordType":"o"})", std::nullopt},
      {R"({"recordType":""})", std::nullopt},
      {R"({})", std::nullopt}};
  for (const auto& [json, status] : cases) {
    EXPECT_EQ(ExtendedApiV0Model::toAppModel(decoded<wd_api_v0::ProjectModel>(json)).status(), status)
        << json;
  }
}

TEST(ProjectCountedListConversionTest, CopiesCountsAndConvertsInOrder) {
  const auto v1Page = decoded<wd_api_v1::ProjectListModel>(
      R"({"projects":[{"key":"1","projectType":"closed"},{"key":"2"}],"count":2,"totalCount":40})");
  // The counts are copied as sent, 2 and 40, and the projects are converted one by one in order.
  const ProjectCountedListModel fromV1 = ExtendedAppModelV1::toAppModel(v1Page);
  EXPECT_EQ(fromV1.count(), 2);
  EXPECT_EQ(fromV1.totalCount(), 40);
  ASSERT_EQ(fromV1.projects().size(), 2u);
  EXPECT_EQ(fromV1.projects()[0].status(), ProjectStatus::closed);
  EXPECT_EQ(fromV1.projects()[1].key(), "2");
  // getAppProjectsList gives the same list that toAppModel holds, without the counts.
  EXPECT_EQ(ExtendedAppModelV1::getAppProjectsList(v1Page), fromV1.projects());

  // The v0 page uses the V2 list type. "W" converts to pending here as it does for a single
  // project.
  const auto v0Page = decoded<wd_api_v0::ProjectListModelV2>(
      R"({"projects":[{"key":"a","recordType":"W"},{"key":"b"}],"count":2,"totalCount":9})");
  const ProjectCountedListModel fromV0 = ExtendedProjectListModelV0::toAppModel(v0Page);
  EXPECT_EQ(fromV0.count(), 2);
  EXPECT_EQ(fromV0.totalCount(), 9);
  ASSERT_EQ(fromV0.projects().size(), 2u);
  EXPECT_EQ(fromV0.projects()[0].status(), ProjectStatus::pending);
  EXPECT_EQ(fromV0.projects()[1].key(), "b");
  EXPECT_EQ(ExtendedProjectListModelV0::getAppProjectsList(v0Page), fromV0.projects());

  // A v0 page with no projects key and a v1 page with an empty array both give an empty list,
  // written as [] rather than null.
  for (const ProjectCountedListModel& empty :
       {ExtendedProjectListModelV0::toAppModel(
            decoded<wd_api_v0::ProjectListModelV2>(R"({"count":0,"totalCount":3})")),
        ExtendedAppModelV1::toAppModel(
            decoded<wd_api_v1::ProjectListModel>(R"({"projects":[],"count":0,"totalCount":3})"))}) {
    EXPECT_EQ(foundation::toJsonText(empty.toJson()), R"({"projects":[],"count":0,"totalCount":3})");
  }
}

TEST(ProjectModelTest, JsonWritesAllKeysAndListsCompareInOrder) {
  const ProjectModel bare = ExtendedApiV0Model::toAppModel(wd_api_v0::ProjectModel{});
  // Every member is written and unset ones are null. The post address is an object of nulls while
  // the delivery address is plain null, and additionalAddresses is [].
  EXPECT_EQ(foundation::toJsonText(bare.toJson()),
            R"({"key":null,"status":null,"startDate":null,"description":null,"keyword":null,"regard":null,)"
            R"("mainProject":null,"postAddress":{"addressName":null,"contactName":null,"addressLine1":null,)"
            R"("addressStreet":null,"addressZipCodeAndCity":null,"phone":null,"mobilePhone":null},)"
            R"("deliveryAddress":null,"currency":null,"note":null,"lastChangeDateTime":null,)"
            R"("totalTimeOffered":null,"laborCostOffered":null,"purchasingMaterialsCostOffered":null,)"
            R"("equipmentCostOffered":null,"externalServicesCostOffered":null,"totalCostOffered":null,)"
            R"("totalTimeOfRealization":null,"laborCostOfRealization":null,)"
            R"("purchasingMaterialsCostOfRealization":null,"equipmentCostOfRealization":null,)"
            R"("externalServicesCostOfRealization":null,"totalCostOfRealization":null,)"
            R"("evaluationLastUpdateDate":null,"additionalAddresses":[]})");

  const ProjectModel project = ExtendedApiV1Model::toAppModel(decoded<wd_api_v1::ProjectModel>(kV1Project));
  const Json json = Json::parse(foundation::toJsonText(project.toJson()));
  // The 26 keys are the record's members, so the v1 availability flag, which is not one of them,
  // is absent.
  EXPECT_EQ(json.size(), 26u);
  // The status is written by its name and regard under its app name.
  EXPECT_EQ(json["status"], "pending");
  EXPECT_EQ(json["regard"], "Halle 3");
  EXPECT_FALSE(json.contains("isAvailableForTimeTrackingLogging"));
  // The delivery address writes all 17 of its keys, null where v1 gave nothing.
  EXPECT_EQ(json["deliveryAddress"],
            Json::parse(R"({"key":"K200","contactName":null,"title":null,"line1":null,"line2":null,)"
                        R"("line3":"Tor 2","street":null,"zipCodeAndCity":null,"countryName":null,)"
                        R"("countryCode":null,"phone":null,"fax":null,"mobilePhone":null,)"
                        R"("privatePhone":null,"email":null,"privateEmail":"pe","webpage":null})"));
  EXPECT_EQ(json["additionalAddresses"][1]["index"], "b");
  EXPECT_EQ(json["additionalAddresses"][1]["additionalAddress"]["key"], "K8");

  const std::string text = project.toString();
  // The text form starts with the key, then the status as ProjectStatus.pending.
  EXPECT_EQ(text.rfind("ProjectModel(key: P-1, status: ProjectStatus.pending, startDate: ", 0), 0u) << text;

  // Equal answers give equal records; the same additional addresses in another order do not.
  const ProjectModel again = ExtendedApiV1Model::toAppModel(decoded<wd_api_v1::ProjectModel>(kV1Project));
  EXPECT_EQ(project, again);
  EXPECT_EQ(project.hashCode(), again.hashCode());
  // Swapping the two additional addresses makes the records unequal, because the list compares
  // element by element in order.
  auto reversed = decoded<wd_api_v1::ProjectModel>(kV1Project);
  std::swap(reversed.additionalAddresses[0], reversed.additionalAddresses[1]);
  EXPECT_FALSE(project == ExtendedApiV1Model::toAppModel(reversed));
}

}  // namespace
