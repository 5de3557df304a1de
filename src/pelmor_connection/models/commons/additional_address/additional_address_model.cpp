/*
 * Expands WD_APP_RECORD_DEFINE for AdditionalAddressModel, with app_model_rules.h included only in
 * this source.
 */
#include "pelmor_connection/models/commons/additional_address/additional_address_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(AdditionalAddressModel)

}  // namespace pelmor_connection
