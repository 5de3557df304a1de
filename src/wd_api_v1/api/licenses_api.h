#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QCoroTask>

#include "foundation/http_response.h"
#include "wd_api_v1/model/server_info_model.h"

namespace wd_api_v1 {

class ApiClient;

// Server discovery by licence number.
class LicensesApi {
 public:
  explicit LicensesApi(std::shared_ptr<ApiClient> apiClient);

  // Carries every call; set at construction.
  const std::shared_ptr<ApiClient> apiClient;

  // GET /licenses/{license}/serverInfo, without bearer authentication.
  QCoro::Task<foundation::HttpResponse> getServerInfoWithHttpInfo(const std::string& license) const;
  QCoro::Task<std::optional<ServerInfoModel>> getServerInfo(const std::string& license) const;
};

}  // namespace wd_api_v1
