#pragma once

#include "pelmor_connection/models/companies/model/company_model.h"
#include "wd_api_v1/model/company_model.h"

namespace pelmor_connection::ExtendedCompanyModelV1 {

// Fails with a MissingValueError when the company has no name; a missing flag gives ready to use.
CompanyModel toAppModel(const wd_api_v1::CompanyModel& source);

}  // namespace pelmor_connection::ExtendedCompanyModelV1
