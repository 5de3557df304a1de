/*
 * Declares the employee reads: a list that only v1 serves, and a single employee by key with a
 * chosen set of fields.
 */
#pragma once

#include <string>
#include <vector>

#include <QCoroTask>

#include "pelmor_connection/models/employee/enums/employee_field_enum.h"
#include "pelmor_connection/models/employee/model/employee_counted_list_model.h"
#include "pelmor_connection/models/employee/model/employee_model.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_handler.h"

namespace pelmor_connection {

class ApiEmployeeHandler : public ApiHandler {
 public:
  // v1 only: at most 1000 employees, no sort, no fields.
  QCoro::Task<EmployeeCountedListModel> getEmployees() const;
  // Works on v0 and v1. Any other version, or a missing answer, ends in a not-implemented error.
  QCoro::Task<EmployeeModel> getEmployee(std::string key, std::vector<EmployeeField> fields) const;
};

}  // namespace pelmor_connection
