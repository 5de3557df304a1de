/*
 * Holds one employee assignment as an immutable value: an optional key, an optional leader flag
 * and an optional ServiceRealizationState. fieldTable maps each member to its key, and const
 * accessors return the optionals as stored.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/document/enums/service_realization_state_enum.h"

namespace pelmor_connection {

// An employee assigned to perform a service.
class DocumentModelServiceEmployee {
 public:
  struct Fields {
    std::optional<std::string> key;
    // Declared as std::optional<bool>, so "not given" is a third case besides true and false.
    std::optional<bool> leader;
    // Takes one of the four ServiceRealizationState values: assigned, read, finished or rejected.
    std::optional<ServiceRealizationState> serviceRealizationState;

    static constexpr std::string_view className = "DocumentModelServiceEmployee";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("key", &Fields::key), fm::optional("leader", &Fields::leader),
                        fm::optional("serviceRealizationState", &Fields::serviceRealizationState)};
    }
  };

  explicit DocumentModelServiceEmployee(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<std::string>& key() const { return _fields.key; }
  const std::optional<bool>& leader() const { return _fields.leader; }
  const std::optional<ServiceRealizationState>& serviceRealizationState() const {
    return _fields.serviceRealizationState;
  }

  WD_APP_RECORD_OPERATIONS(DocumentModelServiceEmployee)
  WD_APP_RECORD_READER(DocumentModelServiceEmployee)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
