#pragma once

#include <any>
#include <memory>

#include <QCoroTask>

#include "foundation/http_response.h"
#include "wd_api_v1/model/credentials_model.h"

namespace wd_api_v1 {

class ApiClient;

// The credential check.
class DefaultApi {
 public:
  explicit DefaultApi(std::shared_ptr<ApiClient> apiClient);

  // Carries every call; set at construction.
  const std::shared_ptr<ApiClient> apiClient;

  // POST /verifyCredentials. The result is empty for nothing, otherwise the answer as the client decodes
  // "Object" (the body text, for a client that reads "Object" as "String").
  QCoro::Task<foundation::HttpResponse> verifyCredentialsWithHttpInfo(const CredentialsModel& body) const;
  QCoro::Task<std::any> verifyCredentials(const CredentialsModel& body) const;
};

}  // namespace wd_api_v1
