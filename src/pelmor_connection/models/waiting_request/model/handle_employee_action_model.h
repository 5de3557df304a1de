/*
 * Holds a queued employee action as a read-only record: company, employee and key texts plus the
 * nested EmployeeActionModel, all required. The static field table names each member, with
 * employeeActionModel naming the nested record. The reader macro gives the class the fromJson that
 * ParseToCompanion calls when it rebuilds a queued action. Every accessor dereferences a Required
 * wrapper.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/document/model/employee_action_model.h"

namespace pelmor_connection {

// A queued employee action, as the waiting-requests table keeps it.
class HandleEmployeeActionModel {
 public:
  struct Fields {
    foundation::Required<std::string> company;
    foundation::Required<std::string> employee;
    foundation::Required<std::string> key;
    foundation::Required<EmployeeActionModel> employeeActionModel;

    static constexpr std::string_view className = "HandleEmployeeActionModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::required("company", &Fields::company),
                        fm::required("employee", &Fields::employee), fm::required("key", &Fields::key),
                        fm::required("employeeActionModel", &Fields::employeeActionModel)};
    }
  };

  explicit HandleEmployeeActionModel(Fields fields) : _fields(std::move(fields)) {}

  const std::string& company() const { return *_fields.company; }
  const std::string& employee() const { return *_fields.employee; }
  const std::string& key() const { return *_fields.key; }
  const EmployeeActionModel& employeeActionModel() const { return *_fields.employeeActionModel; }

  WD_APP_RECORD_OPERATIONS(HandleEmployeeActionModel)
  WD_APP_RECORD_READER(HandleEmployeeActionModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
