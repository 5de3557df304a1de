/*
 * Expands the WD_V1_MODEL macro from model_rules.h for AddressListModel.
 */
#include "wd_api_v1/model/address_list_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(AddressListModel)

}  // namespace wd_api_v1
