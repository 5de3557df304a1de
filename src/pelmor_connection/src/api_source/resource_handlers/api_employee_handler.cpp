/*
 * Employee reads. The full list is available only through v1, while a single employee can be read
 * through v0 or v1 with fields converted for that generation. Both methods convert a present
 * answer into the app model and hand exceptions to rethrowIApiException.
 */
#include "pelmor_connection/src/api_source/resource_handlers/api_employee_handler.h"

#include <optional>

#include "pelmor_connection/models/employee/model/employee_counted_list_model_v1_extensions.h"
#include "pelmor_connection/models/employee/model/employee_model_v0_extensions.h"
#include "pelmor_connection/models/employee/model/employee_model_v1_extensions.h"

namespace pelmor_connection {

QCoro::Task<EmployeeCountedListModel> ApiEmployeeHandler::getEmployees() const {
  const ApiVersion version = apiVersion();
  std::optional<EmployeeCountedListModel> result;
  try {
    // For v0 or any other version no request is sent, and the method ends in throwNotImplemented.
    if (version == ApiVersion::v1) {
      const auto api = v1EmployeesApi();
      const auto answer = co_await api.getEmployees();
      if (answer) result = ExtendedEmployeesModelV1::toAppModel(*answer);
    }
  } catch (...) {
    rethrowIApiException(std::current_exception());
  }
  if (!result) throwNotImplemented("getEmployees");
  co_return std::move(*result);
}

QCoro::Task<EmployeeModel> ApiEmployeeHandler::getEmployee(std::string key,
                                                           std::vector<EmployeeField> fields) const {
  const ApiVersion version = apiVersion();
  std::optional<EmployeeModel> result;
  try {
    if (version == ApiVersion::v0) {
      const auto api = v0EmployeesApi();
      // The field list goes through the v0 converter here and the v1 converter in the other
      // branch.
      const auto answer = co_await api.employeesKeyGet(key, EmployeeFieldConverter::getStringListV0(fields));
      if (answer) result = ExtendedApiV0ModelV2::toAppModel(*answer);
    } else if (version == ApiVersion::v1) {
      const auto api = v1EmployeesApi();
      const auto answer = co_await api.getEmployee(key, EmployeeFieldConverter::getStringListV1(fields));
      if (answer) result = ExtendedApiV1Model::toAppModel(*answer);
    }
  } catch (...) {
    rethrowIApiException(std::current_exception());
  }
  // This is reached for an unknown version or when the client returns no answer.
  if (!result) throwNotImplemented("getEmployee");
  co_return std::move(*result);
}

}  // namespace pelmor_connection
