/*
 * Defines JSON, equality, hash and text operations for the address record.
 */
#include "pelmor_connection/models/address/model/address_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(AddressModel)

}  // namespace pelmor_connection
