/*
 * Turns v1 licence details into the app's ContractDetailsModel. toAppModel copies the holder,
 * number and user limit across, converts the product through wireValue into its text, and hands
 * the modules to getModulesList, which builds one ContractDetailsModulesModel per source entry, in
 * source order, from the name's wire text and the active flag as given.
 */
#include "pelmor_connection/models/system/conversions/contract_details_model_v1_extension.h"

#include <string>

namespace pelmor_connection {

ContractDetailsModel ExtendedApiV1Model::toAppModel(const wd_api_v1::LicenseDetailsModel& source) {
  return ContractDetailsModel({.product = std::string(foundation::model::wireValue(source.product)),
                               .licensee = source.licenseHolder,
                               .licenseNumber = source.licenseNumber,
                               .maxUsers = source.maxUsers,
                               .modules = getModulesList(source)});
}

std::vector<ContractDetailsModulesModel> ExtendedApiV1Model::getModulesList(
    const wd_api_v1::LicenseDetailsModel& source) {
  std::vector<ContractDetailsModulesModel> modules;
  modules.reserve(source.modules.size());
  for (const auto& entry : source.modules) {
    modules.push_back(ContractDetailsModulesModel(
        {.name = std::string(foundation::model::wireValue(entry.name)), .active = entry.active}));
  }
  return modules;
}

}  // namespace pelmor_connection
