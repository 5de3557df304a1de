#pragma once

#include "pelmor_connection/models/companies/model/company_counted_list_model.h"
#include "wd_api_v0/model/keys_model.h"

namespace pelmor_connection::ExtendedCompanyCountedListModelV0 {

// One company per key, in order, each ready to use and without a logo; a key without a value fails the
// whole list (MissingValueError).
CompanyCountedListModel toAppModel(const wd_api_v0::KeysModel& source);

}  // namespace pelmor_connection::ExtendedCompanyCountedListModelV0
