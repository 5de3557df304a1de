/*
 * Declares the two company reads, each as a pair over one shared ApiClient. The WithHttpInfo form
 * resolves to the raw response; the plain form resolves to the decoded model of the same request.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QCoroTask>

#include "foundation/http_response.h"
#include "wd_api_v1/api_helper.h"
#include "wd_api_v1/model/company_list_model.h"
#include "wd_api_v1/model/company_model.h"

namespace wd_api_v1 {

// Declared only, as the header holds the client through a shared_ptr.
class ApiClient;

// The server's companies.
class CompaniesApi {
 public:
  // The pointer is checked by requireClient in the constructor body's initializer.
  explicit CompaniesApi(std::shared_ptr<ApiClient> apiClient);

  // Carries every call; set at construction.
  const std::shared_ptr<ApiClient> apiClient;

  // GET /companies?fields
  QCoro::Task<foundation::HttpResponse> getCompaniesWithHttpInfo(
      const TextCollection& fields = std::nullopt) const;
  // Resolves to an optional CompanyListModel built from the getCompaniesWithHttpInfo response.
  QCoro::Task<std::optional<CompanyListModel>> getCompanies(
      const TextCollection& fields = std::nullopt) const;

  // GET /companies/{company}?fields
  QCoro::Task<foundation::HttpResponse> getCompanyWithHttpInfo(
      const std::string& company, const TextCollection& fields = std::nullopt) const;
  // Resolves to an optional CompanyModel. The company name fills the path, and fields may be
  // omitted.
  QCoro::Task<std::optional<CompanyModel>> getCompany(const std::string& company,
                                                      const TextCollection& fields = std::nullopt) const;
};

}  // namespace wd_api_v1
