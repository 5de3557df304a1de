#pragma once
// v1 token answers to app token sets.

#include "pelmor_connection/models/authorization/model/tokens_model.h"
#include "wd_api_v1/model/tokens_model.h"

namespace pelmor_connection {

namespace ExtendedAppModelV1 {
// Without scopes the scope list is empty; the device counts as registered only for the status
// "device_registered".
TokensModel toAppModel(const wd_api_v1::TokensModel& source);
}  // namespace ExtendedAppModelV1

}  // namespace pelmor_connection
