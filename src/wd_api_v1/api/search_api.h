#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QCoroTask>

#include "foundation/http_response.h"
#include "wd_api_v1/api_helper.h"
#include "wd_api_v1/model/recommended_search_model.h"

namespace wd_api_v1 {

class ApiClient;

// The records the server recommends for a company.
class SearchApi {
 public:
  explicit SearchApi(std::shared_ptr<ApiClient> apiClient);

  // Carries every call; set at construction.
  const std::shared_ptr<ApiClient> apiClient;

  // GET /companies/{company}/searchRecommended?resourceTypes
  QCoro::Task<foundation::HttpResponse> searchRecommendedWithHttpInfo(
      const std::string& company, const TextCollection& resourceTypes = std::nullopt) const;
  QCoro::Task<std::optional<RecommendedSearchModel>> searchRecommended(
      const std::string& company, const TextCollection& resourceTypes = std::nullopt) const;
};

}  // namespace wd_api_v1
