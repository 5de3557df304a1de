/*
 * Expands the shared app-record definitions for ContractDetailsModulesModel under the model rules.
 */
#include "pelmor_connection/models/system/submodels/contract_details_modules_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(ContractDetailsModulesModel)

}  // namespace pelmor_connection
