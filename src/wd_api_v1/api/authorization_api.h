#pragma once

#include <memory>
#include <optional>

#include <QCoroTask>

#include "foundation/http_response.h"
#include "wd_api_v1/model/post_token_model.h"
#include "wd_api_v1/model/tokens_model.h"

namespace wd_api_v1 {

class ApiClient;

// Tokens for a user's credentials or a refresh token.
class AuthorizationApi {
 public:
  explicit AuthorizationApi(std::shared_ptr<ApiClient> apiClient);

  // Carries every call; set at construction.
  const std::shared_ptr<ApiClient> apiClient;

  // POST /token, without bearer authentication.
  QCoro::Task<foundation::HttpResponse> tokenWithHttpInfo(const PostTokenModel& body) const;
  QCoro::Task<std::optional<TokensModel>> token(const PostTokenModel& body) const;
};

}  // namespace wd_api_v1
