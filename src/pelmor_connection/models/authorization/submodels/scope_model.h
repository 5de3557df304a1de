/*
 * Pairs a scope's text with whether it is authorized; besides being built from v1 token answers,
 * it can be read from JSON.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"

namespace pelmor_connection {

// One scope of the signed-in user.
class ScopeModel {
 public:
  struct Fields {
    foundation::Required<std::string> value;
    foundation::Required<bool> authorized;

    static constexpr std::string_view className = "ScopeModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::required("value", &Fields::value),
                        fm::required("authorized", &Fields::authorized)};
    }
  };

  explicit ScopeModel(Fields fields) : _fields(std::move(fields)) {}

  const std::string& value() const { return *_fields.value; }
  const bool& authorized() const { return *_fields.authorized; }

  WD_APP_RECORD_OPERATIONS(ScopeModel)
  WD_APP_RECORD_READER(ScopeModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
