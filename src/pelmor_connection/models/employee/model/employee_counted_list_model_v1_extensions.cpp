/*
 * Builds the app's counted employee list from a v1 answer, mapping each employee through the v1
 * employee converter and copying both counts.
 */
#include "pelmor_connection/models/employee/model/employee_counted_list_model_v1_extensions.h"

#include "pelmor_connection/models/employee/model/employee_model_v1_extensions.h"

namespace pelmor_connection::ExtendedEmployeesModelV1 {

EmployeeCountedListModel toAppModel(const wd_api_v1::EmployeesModel& source) {
  // The counts pass through unchanged: an answer with three employees, count 3 and totalCount 40
  // yields three records, count 3 and totalCount 40.
  return EmployeeCountedListModel(
      {.employees = getAppEmployeesList(source), .count = source.count, .totalCount = source.totalCount});
}

std::vector<EmployeeModel> getAppEmployeesList(const wd_api_v1::EmployeesModel& source) {
  std::vector<EmployeeModel> employees;
  employees.reserve(source.employees.size());
  // Keeps the source order; reserving first avoids regrowing the vector.
  for (const auto& employee : source.employees) employees.push_back(ExtendedApiV1Model::toAppModel(employee));
  return employees;
}

}  // namespace pelmor_connection::ExtendedEmployeesModelV1
