/*
 * Holds one search result, an optional SearchModelValue set once from Fields and read through a
 * const accessor.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/search/submodels/search_model_value.h"

namespace pelmor_connection {

// One search result.
class SearchModel {
 public:
  struct Fields {
    std::optional<SearchModelValue> value;

    static constexpr std::string_view className = "SearchModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      // Pairs the name "value" with its member as optional, so a result may carry no value.
      return std::tuple{fm::optional("value", &Fields::value)};
    }
  };

  explicit SearchModel(Fields fields) : _fields(std::move(fields)) {}

  const std::optional<SearchModelValue>& value() const { return _fields.value; }

  WD_APP_RECORD_OPERATIONS(SearchModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
