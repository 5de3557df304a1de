/*
 * Declares the employee reads, the list and one employee by key, each as a pair over one shared
 * ApiClient. The WithHttpInfo form resolves to the raw response; the plain form resolves to the
 * decoded model from the same request.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QCoroTask>

#include "foundation/http_response.h"
#include "wd_api_v1/api_helper.h"
#include "wd_api_v1/model/employee_model.h"
#include "wd_api_v1/model/employees_model.h"

namespace wd_api_v1 {

// Declared only, because this header holds the client through a shared_ptr.
class ApiClient;

// The employees.
class EmployeesApi {
 public:
  // The given pointer goes through requireClient before it is stored.
  explicit EmployeesApi(std::shared_ptr<ApiClient> apiClient);

  // Carries every call; set at construction.
  const std::shared_ptr<ApiClient> apiClient;

  // GET /employees?limit=1000&sort&fields
  QCoro::Task<foundation::HttpResponse> getEmployeesWithHttpInfo(
      const TextCollection& fields = std::nullopt, const TextCollection& sort = std::nullopt) const;
  // Resolves to an optional EmployeesModel. Because defaults bind by position, passing sort also
  // means passing fields, if only as std::nullopt.
  QCoro::Task<std::optional<EmployeesModel>> getEmployees(const TextCollection& fields = std::nullopt,
                                                          const TextCollection& sort = std::nullopt) const;

  // GET /employees/{key}?fields
  QCoro::Task<foundation::HttpResponse> getEmployeeWithHttpInfo(
      const std::string& key, const TextCollection& fields = std::nullopt) const;
  // Resolves to an optional EmployeeModel for the given key, with fields optional.
  QCoro::Task<std::optional<EmployeeModel>> getEmployee(const std::string& key,
                                                        const TextCollection& fields = std::nullopt) const;
};

}  // namespace wd_api_v1
