#pragma once

#include "pelmor_connection/models/companies/model/company_counted_list_model.h"
#include "wd_api_v1/model/company_list_model.h"

namespace pelmor_connection::ExtendedCompanyCountedListModelV1 {

// The companies in the answer's order; one company without a name fails the whole list
// (MissingValueError). The answer's counts are not carried over.
CompanyCountedListModel toAppModel(const wd_api_v1::CompanyListModel& source);

}  // namespace pelmor_connection::ExtendedCompanyCountedListModelV1
