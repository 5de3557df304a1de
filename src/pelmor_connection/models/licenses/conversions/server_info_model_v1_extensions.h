#pragma once
// v1 server information to the app record.

#include "pelmor_connection/models/licenses/model/server_info_model.h"
#include "wd_api_v1/model/server_info_model.h"

namespace pelmor_connection {

namespace ExtendedAppModel {
// An empty list of supported APIs becomes an absent one.
ServerInfoModel toAppModel(const wd_api_v1::ServerInfoModel& source);
}  // namespace ExtendedAppModel

}  // namespace pelmor_connection
