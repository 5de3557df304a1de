/*
 * Expands the shared app-record definitions for ContractDetailsModel under the model rules.
 */
#include "pelmor_connection/models/system/model/contract_details_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(ContractDetailsModel)

}  // namespace pelmor_connection
