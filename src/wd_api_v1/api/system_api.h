#pragma once

#include <memory>
#include <optional>

#include <QCoroTask>

#include "foundation/http_response.h"
#include "wd_api_v1/model/license_details_model.h"
#include "wd_api_v1/model/pelmor_state_model.h"

namespace wd_api_v1 {

class ApiClient;

// Contract details and server state.
class SystemApi {
 public:
  explicit SystemApi(std::shared_ptr<ApiClient> apiClient);

  // Carries every call; set at construction.
  const std::shared_ptr<ApiClient> apiClient;

  // GET /system/licenseDetails
  QCoro::Task<foundation::HttpResponse> getLicenseDetailsWithHttpInfo() const;
  QCoro::Task<std::optional<LicenseDetailsModel>> getLicenseDetails() const;

  // GET /system/PELMORstate
  QCoro::Task<foundation::HttpResponse> getPELMORStateWithHttpInfo() const;
  QCoro::Task<std::optional<PelmorStateModel>> getPELMORState() const;
};

}  // namespace wd_api_v1
