/*
 * Defines the JSON, equality, hash and text operations of the address page.
 */
#include "pelmor_connection/models/address/model/address_counted_list_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(AddressCountedListModel)

}  // namespace pelmor_connection
