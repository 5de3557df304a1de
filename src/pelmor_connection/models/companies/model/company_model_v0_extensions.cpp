/*
 * Converts a v0 firm into a company from its firm-prefixed members, labelling a missing name as
 * FirmModel.firmName.
 */
#include "pelmor_connection/models/companies/model/company_model_v0_extensions.h"

namespace pelmor_connection::ExtendedCompanyModelV0 {

CompanyModel toAppModel(const wd_api_v0::FirmModel& source) {
  return companyFromServer(source.firmName, source.firmDataReadyToUse, source.firmLogo, "FirmModel.firmName");
}

}  // namespace pelmor_connection::ExtendedCompanyModelV0
