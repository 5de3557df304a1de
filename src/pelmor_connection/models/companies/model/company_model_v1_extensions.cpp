/*
 * Converts a v1 company into a company model, labelling a missing name as CompanyModel.companyName
 * in the error text.
 */
#include "pelmor_connection/models/companies/model/company_model_v1_extensions.h"

namespace pelmor_connection::ExtendedCompanyModelV1 {

CompanyModel toAppModel(const wd_api_v1::CompanyModel& source) {
  return companyFromServer(source.companyName, source.companyDataReadyToUse, source.companyLogo,
                           "CompanyModel.companyName");
}

}  // namespace pelmor_connection::ExtendedCompanyModelV1
