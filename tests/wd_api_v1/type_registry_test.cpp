// The type-name switch knows every model and top-level enum of the v1 interface.

#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "foundation/model_engine.h"
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/company_model.h"

namespace {

// Checks that the shared registry resolves each of the 139 model names below plus three top-level
// enum names, and that it holds exactly those 142 entries and nothing more.
TEST(TypeRegistryTest, KnowsEveryModelAndTopLevelEnum) {
  // Keep this list in step with the registry: adding a model here means raising both the 139
  // counts and the final size of 142.
  const std::vector<std::string> models{
      "ChangePasswordModel",
      "CredentialsModel",
      "ErrorModel",
      "PostTokenModel",
      "PostTokenPasswordModel",
      "PostTokenRefreshTokenModel",
      "RefreshTokenModel",
      "TokensModel",
      "TokensModelScopes",
      "TokensModelScopesList",
      "ConfigurationsModel",
      "ConfigurationsModelFields",
      "ConfigurationsModelSections",
      "LicenseDetailsModel",
      "LicenseDetailsModelModules",
      "NewsModel",
      "PelmorStateModel",
      "PelmorVersionModel",
      "ServerInfoModel",
      "ServerInfoModelSupportedApis",
      "CompanyListModel",
      "CompanyModel",
      "EmployeeModel",
      "EmployeePatchModel",
      "EmployeesModel",
      "AdditionalAddressesModel",
      "AdditionalAddressesModelAdditionalAddress",
      "AddressListModel",
      "AddressModel",
      "AddressesSettingsModel",
      "AddressesSettingsModelAdditionalAddresses",
      "DeliveryAddressesModel",
      "DeliveryAddressesModelDeliveryAddress",
      "PostAddressesModel",
      "PostAddressesModelPostAddress",
      "AttachmentListModel",
      "AttachmentModel",
      "DocumentsSettingsModel",
      "DocumentsSettingsModelFolder",
      "DocumentsSettingsModelFolderRegister",
      "DocumentsSettingsModelFolderRegisters",
      "DocumentsSettingsModelFolders",
      "DocumentDeliveryAddress",
      "DocumentListModel",
      "DocumentModel",
      "DocumentPostAddress",
      "FittersModel",
      "FittersModelFitter",
      "HandleEmployeeActionModel",
      "InvoicesBalanceReportModel",
      "PatchDocumentDeliveryAddress",
      "PatchDocumentModel",
      "PatchDocumentPostAddress",
      "PostDocumentDeliveryAddress",
      "PostDocumentModel",
      "PostDocumentPostAddress",
      "PostDocumentResponseModel",
      "PostFittersModel",
      "PostFittersModelFitter",
      "PostServiceDocumentModel",
      "GetDocumentFormModel",
      "GetDocumentFormModelEditableFieldsValues",
      "GetDocumentFormModelImage",
      "GetDocumentFormModelImages",
      "GetDocumentFormModelPrintView",
      "GetDocumentFormModelPrintViewFields",
      "GetDocumentFormModelPrintViewRows",
      "GetDocumentFormModelPrintViewSections",
      "PatchDocumentFormModel",
      "PatchDocumentFormModelEditableFieldsValues",
      "PatchDocumentFormModelImage",
      "PatchDocumentFormModelImages",
      "GetPrintoutStateResponseModel",
      "PreparePrintoutBodyBaseModel",
      "PreparePrintoutBodyModel",
      "PreparePrintoutDocumentPrintoutTypeModel",
      "PreparePrintoutDocumentPrintoutTypeModelAllOf",
      "PreparePrintoutResponseModel",
      "ProjectListModel",
      "ProjectModel",
      "ProjectModelDeliveryAddress",
      "ProjectModelPostAddress",
      "ItemListModel",
      "ItemModel",
      "SearchAddressModel",
      "SearchAddressModelPostAddresses",
      "SearchDocumentModel",
      "SearchDocumentModelPostAddress",
      "SearchProjectModel",
      "SearchProjectModelPostAddress",
      "SearchServicedObjectModel",
      "SearchServicedObjectModelAppointment",
      "SearchServicedObjectModelAppointments",
      "SearchServicedObjectModelDeliveryAddress",
      "RecommendedSearchModel",
      "SearchModel",
      "SearchModelSearchResults",
      "SearchModelValue",
      "ServiceAppointmentModel",
      "ServiceAppointmentModelAppointment",
      "ServicedObjectHistoryModel",
      "ServicedObjectHistoryModelHistoryEntry",
      "ServicedObjectModelBillingAddress",
      "ServicedObjectModelDeliveryAddress",
      "ServicedObjectModelEmployee",
      "ServicedObjectModelEmployees",
      "ServicedObjectModelInfoSet",
      "ServicedObjectModelMeasurement",
      "ServicedObjectModelMeasurementNames",
      "ServicedObjectModelMeasurements",
      "ServicedObjectListModel",
      "ServicedObjectModel",
      "ServiceSettingsModel",
      "ServiceSettingsModelInfoNamesSet",
      "ServiceSettingsModelInfoNamesSets",
      "CalendarEventModel",
      "CalendarEventsListModel",
      "CalendarEventsSettingsModel",
      "CalendarEventsSettingsModelEventCategories",
      "CalendarEventsSettingsModelEventCategory",
      "GetTimeTrackingCategoryModel",
      "GetTimeTrackingInformationTextModel",
      "InformationTextArrayModel",
      "InformationTextModel",
      "PatchTimeTrackingCategoryModel",
      "PatchTimeTrackingInformationTextModel",
      "PostTimeTrackingCategoryModel",
      "PostTimeTrackingInformationTextModel",
      "TimeTrackingCategoryArrayModel",
      "TimeTrackingCategoryModel",
      "TimeTrackingSettingsModel",
      "LoggedTimeTrackingEntryListModel",
      "LoggedTimeTrackingEntryModel",
      "PatchLoggedTimeTrackingEntryModel",
      "PostLoggedTimeTrackingEntryDurationModel",
      "PostLoggedTimeTrackingEntryModel",
      "PostLoggedTimeTrackingEntryRangeModel",
      "PostLoggedTimeTrackingEntryResponseModel",
      "WorkingTimeSummaryReportModel"};
  // Guards the list itself, so the final size check really means 139 models plus 3 enums; an
  // edited list with the wrong count stops the test here.
  ASSERT_EQ(models.size(), 139u);
  // A set collapses repeats, so equal sizes prove all 139 names are distinct; a doubled name would
  // otherwise let the size check pass while a real model went unchecked.
  EXPECT_EQ(std::set<std::string>(models.begin(), models.end()).size(), 139u);
  // find gives a null pointer for an unknown name; streaming the name tells which entry is missing
  // when the check fails.
  for (const auto& name : models) EXPECT_NE(wd_api_v1::typeRegistry().find(name), nullptr) << name;
  // These enums are registered as well, unlike enums nested in a model, which the registry does
  // not know.
  for (const char* name : {"LoggedTimeTrackingEntryTypeModel", "PostTokenGrantTypeModel", "PreparePrintoutResourceTypeModel"}) {
    EXPECT_NE(wd_api_v1::typeRegistry().find(name), nullptr) << name;
  }
  // 139 + 3 = 142, so exact equality proves nothing beyond the listed names is registered.
  EXPECT_EQ(wd_api_v1::typeRegistry().size(), 142u);
}

// A name registers once; a doubled registration is refused and the first one stays.
TEST(TypeRegistryTest, RefusesASecondRegistrationOfAName) {
  // A fresh local registry, so refusing duplicates can be tested without touching the shared
  // typeRegistry().
  wd_api_v1::TypeRegistry registry;
  // addModel files the model under its type name, which find("CompanyModel") relies on below.
  registry.addModel<wd_api_v1::CompanyModel>();
  // The same model type a second time throws ArgumentError instead of replacing the entry.
  EXPECT_THROW(registry.addModel<wd_api_v1::CompanyModel>(), foundation::ArgumentError);
  // A raw add under a taken name is refused too; had it replaced the entry, the lookup below would
  // yield the int 1 instead of a CompanyModel.
  EXPECT_THROW(registry.add("CompanyModel", [](const foundation::Json&) { return std::any(1); }),
               foundation::ArgumentError);
  // The refused calls left nothing behind: still one entry.
  ASSERT_EQ(registry.size(), 1u);
  // find returns a pointer to the stored reader, which takes Json and returns std::any; calling it
  // builds the model.
  const auto company = (*registry.find("CompanyModel"))(foundation::Json{{"companyName", "A"}});
  // The pointer form of any_cast gives null on a type mismatch, so this proves the first
  // registration's reader survived.
  ASSERT_TRUE(std::any_cast<wd_api_v1::CompanyModel>(&company));
  // companyName is optional, so a present value compares against an engaged optional.
  EXPECT_EQ(std::any_cast<wd_api_v1::CompanyModel>(company).companyName, std::optional<std::string>("A"));

  // Every model group of the package registers into one registry without a clash.
  wd_api_v1::TypeRegistry all;
  // registerAllModels fills whatever registry it is given; no exception means no two model groups
  // share a name.
  EXPECT_NO_THROW(wd_api_v1::registerAllModels(all));
  // The same 142 entries as the shared registry holds.
  EXPECT_EQ(all.size(), 142u);
  // Registering a group again into a filled registry throws, because every company name is already
  // present.
  EXPECT_THROW(wd_api_v1::registerCompanyModels(all), foundation::ArgumentError);
}

}  // namespace
