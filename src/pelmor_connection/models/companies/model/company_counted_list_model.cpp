/*
 * Expands WD_APP_RECORD_DEFINE for CompanyCountedListModel, with app_model_rules.h included only
 * here.
 */
#include "pelmor_connection/models/companies/model/company_counted_list_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(CompanyCountedListModel)

}  // namespace pelmor_connection
