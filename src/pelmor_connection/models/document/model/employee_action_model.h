/*
 * Holds one action record as an immutable value: an optional EmployeeAction with optional
 * rejectReason and note texts. Each member is mapped to its key in fieldTable and read through a
 * const accessor that returns the optional as stored.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/document/enums/employee_action_enum.h"

namespace pelmor_connection {

// One action of the service technician on a service document.
class EmployeeActionModel {
 public:
  struct Fields {
    // Every member is optional and fieldTable marks each with fm::optional, so a record with none
    // of them set is still a valid value.
    std::optional<EmployeeAction> action;
    std::optional<std::string> rejectReason;
    std::optional<std::string> note;

    static constexpr std::string_view className = "EmployeeActionModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("action", &Fields::action),
                        fm::optional("rejectReason", &Fields::rejectReason),
                        fm::optional("note", &Fields::note)};
    }
  };

  explicit EmployeeActionModel(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<EmployeeAction>& action() const { return _fields.action; }
  const std::optional<std::string>& rejectReason() const { return _fields.rejectReason; }
  const std::optional<std::string>& note() const { return _fields.note; }

  WD_APP_RECORD_OPERATIONS(EmployeeActionModel)
  WD_APP_RECORD_READER(EmployeeActionModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
