#pragma once

#include <QCoroTask>
#include <string>
#include <utility>
#include <vector>

#include "pelmor_connection/data_accessor/data_accessor.h"
#include "pelmor_connection/models/employee/enums/employee_field_enum.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_employee_handler.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_handler.h"

namespace pelmor_connection {

class EmployeesDataAccessor : public DataAccessor<LocalDatabaseNotUsedHandler, ApiEmployeeHandler> {
 public:
  // Builds the rights reader of EmployeeField (and drops it): fails when the definitions do not fit the
  // fields.
  static void checkRights();
  QCoro::Task<EmployeeCountedListModel> getEmployees() const { return apiHandler.getEmployees(); }
  QCoro::Task<EmployeeModel> getEmployee(std::string key, std::vector<EmployeeField> fields) const {
    return apiHandler.getEmployee(std::move(key), std::move(fields));
  }
};

}  // namespace pelmor_connection
