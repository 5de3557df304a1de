/*
 * Defines the JSON, equality, hash and text operations of an indexed delivery place.
 */
#include "pelmor_connection/models/address/submodels/address_model_delivery_address_indexed.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(AddressModelDeliveryAddressIndexed)

}  // namespace pelmor_connection
