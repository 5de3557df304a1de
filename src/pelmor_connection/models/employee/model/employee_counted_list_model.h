/*
 * Carries one page of employees with two counts. All three members are Required and the getters
 * dereference them. It declares record operations but no reader, unlike the form records.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/employee/model/employee_model.h"

namespace pelmor_connection {

// One page of employees as a list request returns it.
class EmployeeCountedListModel {
 public:
  struct Fields {
    foundation::Required<std::vector<EmployeeModel>> employees;
    foundation::Required<int64_t> count;
    // count and totalCount are stored as given, not derived from employees, so nothing here makes
    // count equal employees().size().
    foundation::Required<int64_t> totalCount;

    static constexpr std::string_view className = "EmployeeCountedListModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      // All three keys are marked required.
      return std::tuple{fm::required("employees", &Fields::employees), fm::required("count", &Fields::count),
                        fm::required("totalCount", &Fields::totalCount)};
    }
  };

  explicit EmployeeCountedListModel(Fields fields) : _fields(std::move(fields)) {}

  const std::vector<EmployeeModel>& employees() const { return *_fields.employees; }
  const int64_t& count() const { return *_fields.count; }
  const int64_t& totalCount() const { return *_fields.totalCount; }

  WD_APP_RECORD_OPERATIONS(EmployeeCountedListModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
