#pragma once
// v1 licence details to the app's contract details.

#include <vector>

#include "pelmor_connection/models/system/model/contract_details_model.h"
#include "wd_api_v1/model/license_details_model.h"

namespace pelmor_connection {

namespace ExtendedApiV1Model {
// The product and module names are their wire texts; the licensee is the licence holder.
ContractDetailsModel toAppModel(const wd_api_v1::LicenseDetailsModel& source);
std::vector<ContractDetailsModulesModel> getModulesList(const wd_api_v1::LicenseDetailsModel& source);
}  // namespace ExtendedApiV1Model

}  // namespace pelmor_connection
