/*
 * Provides the out-of-line record definitions for ItemModel through WD_APP_RECORD_DEFINE.
 */
#include "pelmor_connection/models/item/model/item_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(ItemModel)

}  // namespace pelmor_connection
