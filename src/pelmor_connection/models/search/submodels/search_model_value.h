/*
 * Holds the record a search result points at as four optional parts: address, document, project
 * and serviced object. Each is set once from Fields and read by const reference. Nothing in the
 * type enforces how many are set, and the v1 converter fills each part its source has.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/search/submodels/search_model_address.h"
#include "pelmor_connection/models/search/submodels/search_model_document.h"
#include "pelmor_connection/models/search/submodels/search_model_project.h"
#include "pelmor_connection/models/search/submodels/search_model_serviced_object.h"

namespace pelmor_connection {

// The record a search result names; normally one part is set.
class SearchModelValue {
 public:
  struct Fields {
    std::optional<SearchModelAddress> address;
    std::optional<SearchModelDocument> document;
    std::optional<SearchModelProject> project;
    std::optional<SearchModelServicedObject> servicedObject;

    static constexpr std::string_view className = "SearchModelValue";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      // The wire names match the member names; every part is optional, so an empty value can be
      // built.
      return std::tuple{
          fm::optional("address", &Fields::address), fm::optional("document", &Fields::document),
          fm::optional("project", &Fields::project), fm::optional("servicedObject", &Fields::servicedObject)};
    }
  };

  // Fields is taken by value and moved in, so callers can move a filled Fields without copying its
  // nested hits.
  explicit SearchModelValue(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<SearchModelAddress>& address() const { return _fields.address; }
  const std::optional<SearchModelDocument>& document() const { return _fields.document; }
  const std::optional<SearchModelProject>& project() const { return _fields.project; }
  const std::optional<SearchModelServicedObject>& servicedObject() const { return _fields.servicedObject; }

  WD_APP_RECORD_OPERATIONS(SearchModelValue)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
