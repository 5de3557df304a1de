// The v0 type-name switch knows every v0 model by its class name, and no other name.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "wd_api_v0/deserialize.h"

namespace {

// Checks the v0 type-name registry behind deserialization against a fixed list of model class
// names. Each listed name must be found, and comparing the registry's size with the list's size
// makes the match exact, so a registered name missing from the list fails too. Lookups are
// case-sensitive and reject names that are merely close to a real one.
TEST(V0TypeRegistry, KnowsEveryModelName) {
  const std::vector<std::string> models{
      "AdditionalAddressesModel",
      "AddressForReportModel",
      "AddressListModel",
      "AddressListModelList",
      "AddressListModelV2",
      "AddressListModelValue",
      "AddressModel",
      "ArticleListModel",
      "ArticleListModelList",
      "ArticleListModelV2",
      "ArticleListModelValue",
      "ArticleModel",
      "AttachmentListModel",
      "ChangePasswordModel",
      "ConfigurationsModel",
      "ConfigurationsModelField",
      "ConfigurationsModelSection",
      "CredentialsModel",
      "DeliveryAddressesModel",
      "DocumentListModel",
      "DocumentListModelList",
      "DocumentListModelV2",
      "DocumentListModelValue",
      "DocumentModel",
      "DocumentModelServiceEmployees",
      "EmployeeModel",
      "EmployeeModelV2",
      "EmployeePatchModel",
      "EmployeesModelV2",
      "ErrorModel",
      "ExternalDocumentListModel",
      "ExternalDocumentListModelList",
      "ExternalDocumentsModel",
      "FirmListModel",
      "FirmModel",
      "GetDocumentFormModel",
      "GetDocumentFormModelEditableFieldsValues",
      "GetDocumentFormModelImages",
      "GetDocumentFormModelPrintView",
      "GetDocumentFormModelPrintViewField",
      "GetDocumentFormModelPrintViewRow",
      "GetDocumentFormModelPrintViewSection",
      "HandleEmployeeActionModel",
      "InfoNamesSetServiceSettingsModel",
      "InfoNamesSetServiceSettingsModelInfoNamesSet",
      "PelmorVersionModel",
      "InvoicesBalanceReportModel",
      "KeysModel",
      "KeysModelList",
      "PatchDocumentFormModel",
      "PatchDocumentFormModelEditableFieldsValues",
      "PatchDocumentFormModelImages",
      "PatchDocumentModel",
      "PatchFirmModel",
      "PostAddressReportModel",
      "PostAddressesModel",
      "PostExternalDocumentResponse",
      "PostExternalDocumentResponseFile",
      "ProjectListModel",
      "ProjectListModelList",
      "ProjectListModelV2",
      "ProjectListModelValue",
      "ProjectModel",
      "ProjectModelAdditionalAddresses",
      "RefreshTokenModel",
      "SearchAddressModel",
      "SearchAddressModelPostAddresses",
      "SearchDocumentModel",
      "SearchModel",
      "SearchModelList",
      "SearchModelV2",
      "SearchModelValue",
      "SearchProjectModel",
      "SearchServicedObjectModel",
      "SearchServicedObjectModelAppointments",
      "SearchServicedObjectModelDeliveryAddress",
      "ServerInfoModel",
      "ServerInfoModelSupportedApis",
      "ServiceAppointmentModel",
      "ServicedObjectHistoryModel",
      "ServicedObjectModel",
      "ServicedObjectModelBillingAddress",
      "ServicedObjectModelDeliveryAddress",
      "ServicedObjectModelEmployees",
      "ServicedObjectModelInfoSet",
      "ServicedObjectModelMeasurementNames",
      "ServicedObjectModelMeasurements",
      "TokensModel",
      "TokensModelScopes",
      "TokensModelScopesList",
      "TokensModelSettings",
      "TokensModelSettingsFirm",
      "TokensModelSettingsFirmAddress",
      "TokensModelSettingsFirmAddressAdditional",
      "WorkingTimeSummaryReportModel",
  };
  // Stops the run if entries here are added or removed without updating the count, because the
  // size comparison below relies on this list being complete.
  ASSERT_EQ(models.size(), 95u);
  // The registry is reached statically; no client instance is needed to look up names.
  const auto& registry = wd_api_v0::TypeSwitch::registry();
  // A null result from find means the name is unknown, and each missing name is reported on its
  // own.
  for (const auto& name : models) EXPECT_NE(registry.find(name), nullptr) << name;
  // Once every listed name is found, equal sizes mean the registry holds no names beyond the list.
  EXPECT_EQ(registry.size(), models.size());
  // Names are exact.
  EXPECT_FALSE(registry.find("servicedObjectModel"));
  // A plausible but unregistered suffix is not found either.
  EXPECT_FALSE(registry.find("SearchModelV1"));
}

}  // namespace
