/*
 * Holds one service appointment as an optional name and next service date, set once from Fields.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"

namespace pelmor_connection {

// One service appointment of a serviced-object hit.
class SearchModelServicedObjectEvent {
 public:
  // Both fields are optional, so readers must handle an event with neither set.
  struct Fields {
    std::optional<std::string> name;
    std::optional<foundation::DateTime> nextServiceDate;

    static constexpr std::string_view className = "SearchModelServicedObjectEvent";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      // The wire names match the member names.
      return std::tuple{fm::optional("name", &Fields::name),
                        fm::optional("nextServiceDate", &Fields::nextServiceDate)};
    }
  };

  explicit SearchModelServicedObjectEvent(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<std::string>& name() const { return _fields.name; }
  const std::optional<foundation::DateTime>& nextServiceDate() const { return _fields.nextServiceDate; }

  WD_APP_RECORD_OPERATIONS(SearchModelServicedObjectEvent)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
