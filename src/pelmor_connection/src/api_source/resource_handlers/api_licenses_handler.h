#pragma once

#include <string>

#include <QCoroTask>

#include "pelmor_connection/models/licenses/model/server_info_model.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_handler.h"

namespace pelmor_connection {

class ApiLicensesHandler : public ApiHandler {
 public:
  // Always v1 through the plain client: never waits for or starts a token refresh.
  QCoro::Task<ServerInfoModel> getServerInfo(std::string license) const;
};

}  // namespace pelmor_connection
