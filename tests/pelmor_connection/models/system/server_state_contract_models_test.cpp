// Server information, the host suite's state with its backup status, and the contract details.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "pelmor_connection/models/licenses/conversions/server_info_model_v1_extensions.h"
#include "pelmor_connection/models/pelmor_state/conversions/pelmor_state_model_v1_extensions.h"
#include "pelmor_connection/models/system/conversions/contract_details_model_v1_extension.h"

using foundation::DateTime;
using foundation::Json;
using namespace pelmor_connection;

namespace {

// toAppModel turns an empty supportedApis list on the wire into an absent list, not an empty one.
// Otherwise it keeps each apiUrl as a plain string, in wire order. An unset version stays absent.
TEST(ServerInfoV1ConversionTest, EmptyApiListBecomesAbsent) {
  const ServerInfoModel empty = ExtendedAppModel::toAppModel(wd_api_v1::ServerInfoModel{});
  EXPECT_EQ(empty.pelmorVersion(), std::nullopt);
  EXPECT_EQ(empty.supportedApis(), std::nullopt);
  EXPECT_EQ(foundation::toJsonText(empty.toJson()), R"({"pelmorVersion":null,"supportedApis":null})");

  const ServerInfoModel two = ExtendedAppModel::toAppModel(wd_api_v1::ServerInfoModel{
      .pelmorVersion = "2024.10", .supportedApis = {{.apiUrl = "https://h/v1"}, {.apiUrl = "https://h/v0"}}});
  EXPECT_EQ(two,
            ServerInfoModel({.pelmorVersion = "2024.10",
                             .supportedApis = std::vector<std::string>{"https://h/v1", "https://h/v0"}}));
  EXPECT_EQ(foundation::toJsonText(two.toJson()),
            R"({"pelmorVersion":"2024.10","supportedApis":["https://h/v1","https://h/v0"]})");
  // Absent and empty lists compare unequal, so a model built with an empty list differs from the
  // converted empty one.
  EXPECT_NE(empty, ServerInfoModel({.supportedApis = std::vector<std::string>{}}));
}

// getBackupStatus matches the names exactly. A change of case, the empty string and the enumText
// form all give nullopt.
TEST(BackupStatusConverterTest, TakesExactTextsOnly) {
  const std::pair<const char*, std::optional<BackupStatus>> cases[] = {
      {"neverCreated", BackupStatus::neverCreated},
      {"upToDate", BackupStatus::upToDate},
      {"outdated", BackupStatus::outdated},
      {"overdue", BackupStatus::overdue},
      {"Overdue", std::nullopt},
      {"", std::nullopt},
      {"BackupStatus.overdue", std::nullopt}};
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(BackupStatusConverter::getBackupStatus(text), expected) << text;
  }
}

TEST(PelmorStateV1ConversionTest, CopiesStateAndMapsTheBackupStatus) {
  // Every wire backup status must convert to an app status with the same wire value. A wire value
  // that has no app counterpart would fail the ASSERT.
  for (const auto status : foundation::model::enumValues<wd_api_v1::PelmorStateModelBackupStatusEnum>()) {
    const PelmorStateModel state =
        ExtendedAppModel::toAppModel(wd_api_v1::PelmorStateModel{.activeUsers = 3, .backupStatus = status});
    ASSERT_TRUE(state.backupStatus().has_value());
    EXPECT_EQ(foundation::model::wireValue(*state.backupStatus()), foundation::model::wireValue(status));
    // A lastBackupDateTime left out of the wire model stays absent.
    EXPECT_EQ(state.lastBackupDateTime(), std::nullopt);
  }

  const PelmorStateModel state = ExtendedAppModel::toAppModel(
      wd_api_v1::PelmorStateModel{.activeUsers = 4,
                                  .backupStatus = wd_api_v1::PelmorStateModelBackupStatusEnum::upToDate,
                                  .lastBackupDateTime = DateTime::utc(2024, 3, 1, 22, 15)});
  EXPECT_EQ(state, PelmorStateModel({.activeUsers = 4,
                                     .backupStatus = BackupStatus::upToDate,
                                     .lastBackupDateTime = DateTime::utc(2024, 3, 1, 22, 15)}));
  // toJson writes the DateTime as ISO text with milliseconds and a Z suffix. toString separates
  // date and time with a space and prints the status in its enumText form.
  EXPECT_EQ(foundation::toJsonText(state.toJson()),
            R"({"activeUsers":4,"backupStatus":"upToDate","lastBackupDateTime":"2024-03-01T22:15:00.000Z"})");
  EXPECT_EQ(state.toString(),
            "PelmorStateModel(activeUsers: 4, backupStatus: BackupStatus.upToDate, "
            "lastBackupDateTime: 2024-03-01 22:15:00.000Z)");
  // activeUsers of zero is still written as the number 0. The absent members are written as null.
  EXPECT_EQ(foundation::toJsonText(PelmorStateModel({.activeUsers = 0}).toJson()),
            R"({"activeUsers":0,"backupStatus":null,"lastBackupDateTime":null})");
}

// The wire licenseHolder becomes licensee, and the product value becomes its display text. Modules
// keep their order, and a module without active keeps active absent; toJson writes it as null.
TEST(ContractDetailsV1ConversionTest, TakesWireTextsAndTheLicenceHolder) {
  const auto source = wd_api_v1::LicenseDetailsModel::fromJson(Json::parse(R"({
      "product": "Pelmor Quosper", "licenseHolder": "Muster GmbH", "licenseNumber": "L-42", "maxUsers": 5,
      "modules": [{"name": "Lager/Logistik", "active": true}, {"name": "Kasse"}]})"));
  ASSERT_TRUE(source.has_value());
  const ContractDetailsModel details = ExtendedApiV1Model::toAppModel(*source);
  EXPECT_EQ(details,
            ContractDetailsModel({.product = "Pelmor Quosper",
                                  .licensee = "Muster GmbH",
                                  .licenseNumber = "L-42",
                                  .maxUsers = 5,
                                  .modules = std::vector{
                                      ContractDetailsModulesModel({.name = "Lager/Logistik", .active = true}),
                                      ContractDetailsModulesModel({.name = "Kasse"})}}));
  // getModulesList gives the same list that toAppModel stores, so either one can be used for the
  // modules.
  EXPECT_EQ(ExtendedApiV1Model::getModulesList(*source), details.modules());
  EXPECT_EQ(foundation::toJsonText(details.toJson()),
            R"({"product":"Pelmor Quosper","licensee":"Muster GmbH","licenseNumber":"L-42","maxUsers":5,)"
            R"("modules":[{"name":"Lager/Logistik","active":true},{"name":"Kasse","active":null}]})");

  // When modules is unset, the app list is empty rather than absent. An unset maxUsers stays
  // absent.
  const ContractDetailsModel bare = ExtendedApiV1Model::toAppModel(
      wd_api_v1::LicenseDetailsModel{.product = wd_api_v1::LicenseDetailsModelProductEnum::pelmorLindar,
                                     .licenseHolder = "H",
                                     .licenseNumber = "N"});
  EXPECT_EQ(bare.product(), "Pelmor Lindar");
  EXPECT_EQ(bare.maxUsers(), std::nullopt);
  EXPECT_TRUE(bare.modules().empty());
  // toString prints strings without quotes, absent members as null and an empty list as [].
  EXPECT_EQ(bare.toString(),
            "ContractDetailsModel(product: Pelmor Lindar, licensee: H, licenseNumber: N, maxUsers: null, "
            "modules: [])");
}

}  // namespace
