/*
 * Holds one serviced-object hit of a search: an optional key, type, keyword, next service date and
 * service address, plus a required list of indexed service events. Everything is set once from
 * Fields. The events accessor dereferences the Required wrapper, and the v1 converter always fills
 * it, possibly with an empty vector.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/search/submodels/search_model_serviced_object_event_indexed.h"
#include "pelmor_connection/models/search/submodels/search_model_serviced_object_service_address.h"
#include "pelmor_connection/models/serviced_object/enums/serviced_object_type_enum.h"

namespace pelmor_connection {

// A serviced-object hit of a search.
class SearchModelServicedObject {
 public:
  struct Fields {
    std::optional<std::string> key;
    // recordType is read from the v1 servicedObjectType text, where the spaced template forms are
    // also accepted.
    std::optional<ServicedObjectsType> recordType;
    std::optional<std::string> keyword;
    // This date sits on the object, and each event carries its own nextServiceDate too.
    std::optional<foundation::DateTime> nextServiceDate;
    // It is filled from the v1 deliveryAddress.
    std::optional<SearchModelServicedObjectServiceAddress> serviceAddress;
    // This is the only member here that is required in the field table.
    foundation::Required<std::vector<SearchModelServicedObjectEventIndexed>> events;

    static constexpr std::string_view className = "SearchModelServicedObject";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::optional("key", &Fields::key),
                        fm::optional("recordType", &Fields::recordType),
                        fm::optional("keyword", &Fields::keyword),
                        fm::optional("nextServiceDate", &Fields::nextServiceDate),
                        fm::optional("serviceAddress", &Fields::serviceAddress),
                        fm::required("events", &Fields::events)};
    }
  };

  explicit SearchModelServicedObject(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<std::string>& key() const { return _fields.key; }
  const std::optional<ServicedObjectsType>& recordType() const { return _fields.recordType; }
  const std::optional<std::string>& keyword() const { return _fields.keyword; }
  const std::optional<foundation::DateTime>& nextServiceDate() const { return _fields.nextServiceDate; }
  const std::optional<SearchModelServicedObjectServiceAddress>& serviceAddress() const {
    return _fields.serviceAddress;
  }
  const std::vector<SearchModelServicedObjectEventIndexed>& events() const { return *_fields.events; }

  WD_APP_RECORD_OPERATIONS(SearchModelServicedObject)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
