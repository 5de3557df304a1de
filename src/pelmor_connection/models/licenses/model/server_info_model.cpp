/*
 * Provides the out-of-line record definitions for ServerInfoModel through WD_APP_RECORD_DEFINE.
 */
#include "pelmor_connection/models/licenses/model/server_info_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(ServerInfoModel)

}  // namespace pelmor_connection
