#pragma once

#include "pelmor_connection/models/companies/model/company_model.h"
#include "wd_api_v0/model/firm_model.h"

namespace pelmor_connection::ExtendedCompanyModelV0 {

// Fails with a MissingValueError when the firm has no name; a missing flag gives ready to use.
CompanyModel toAppModel(const wd_api_v0::FirmModel& source);

}  // namespace pelmor_connection::ExtendedCompanyModelV0
