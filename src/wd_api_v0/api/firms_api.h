#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QCoroTask>

#include "foundation/http_response.h"
#include "wd_api_v0/model/firm_model.h"
#include "wd_api_v0/model/keys_model.h"

namespace wd_api_v0 {

class ApiClient;

// The companies the server lists and one company's data.
class FirmsApi {
 public:
  explicit FirmsApi(std::shared_ptr<ApiClient> apiClient);

  // Carries every call; set at construction.
  const std::shared_ptr<ApiClient> apiClient;

  // GET /firms
  QCoro::Task<foundation::HttpResponse> firmsGetWithHttpInfo() const;
  QCoro::Task<std::optional<KeysModel>> firmsGet() const;

  // GET /firms/{firm}
  QCoro::Task<foundation::HttpResponse> firmsFirmGetWithHttpInfo(const std::string& firm) const;
  QCoro::Task<std::optional<FirmModel>> firmsFirmGet(const std::string& firm) const;
};

}  // namespace wd_api_v0
