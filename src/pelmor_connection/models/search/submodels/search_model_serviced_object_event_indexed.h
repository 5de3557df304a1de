/*
 * Pairs a service event with an optional text index; the event is required and read through its
 * Required wrapper.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/search/submodels/search_model_serviced_object_event.h"

namespace pelmor_connection {

// A service appointment with the index the server gives it.
class SearchModelServicedObjectEventIndexed {
 public:
  struct Fields {
    // The v1 converter keeps this as text from the outer v1 entry, not from the appointment inside
    // it.
    std::optional<std::string> index;
    // The v1 converter always sets this, even when the source has no appointment.
    foundation::Required<SearchModelServicedObjectEvent> event;

    static constexpr std::string_view className = "SearchModelServicedObjectEventIndexed";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("index", &Fields::index), fm::required("event", &Fields::event)};
    }
  };

  explicit SearchModelServicedObjectEventIndexed(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<std::string>& index() const { return _fields.index; }
  const SearchModelServicedObjectEvent& event() const { return *_fields.event; }

  WD_APP_RECORD_OPERATIONS(SearchModelServicedObjectEventIndexed)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
