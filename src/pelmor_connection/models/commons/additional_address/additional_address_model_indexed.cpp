/*
 * Expands WD_APP_RECORD_DEFINE for AdditionalAddressModelIndexed, with app_model_rules.h included
 * only in this source.
 */
#include "pelmor_connection/models/commons/additional_address/additional_address_model_indexed.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(AdditionalAddressModelIndexed)

}  // namespace pelmor_connection
