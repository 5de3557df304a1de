/*
 * Declares the v0 client for reading one employee by key, either as the raw HttpResponse or as an
 * optional EmployeeModelV2. Both calls use the ApiClient given at construction.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QCoroTask>

#include "foundation/http_response.h"
#include "wd_api_v0/api_helper.h"
#include "wd_api_v0/model/employee_model_v2.h"

namespace wd_api_v0 {

class ApiClient;

// One employee.
class EmployeesApi {
 public:
  explicit EmployeesApi(std::shared_ptr<ApiClient> apiClient);

  // Carries every call; set at construction.
  const std::shared_ptr<ApiClient> apiClient;

  // GET /employees/{key}?fields
  QCoro::Task<foundation::HttpResponse> employeesKeyGetWithHttpInfo(
      const std::string& key, const TextCollection& fields = std::nullopt) const;
  // Takes the same arguments as the raw call and yields the decoded model.
  QCoro::Task<std::optional<EmployeeModelV2>> employeesKeyGet(
      const std::string& key, const TextCollection& fields = std::nullopt) const;
};

}  // namespace wd_api_v0
