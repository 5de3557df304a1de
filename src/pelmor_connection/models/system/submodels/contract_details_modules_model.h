/*
 * Holds one licensed module as a read-only record: a required name and an optional active flag,
 * listed in that order by the static field table. name() dereferences its Required wrapper, and
 * active() returns the optional, so an unknown state stays apart from false.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"

namespace pelmor_connection {

// One licensed module.
class ContractDetailsModulesModel {
 public:
  struct Fields {
    foundation::Required<std::string> name;
    std::optional<bool> active;

    static constexpr std::string_view className = "ContractDetailsModulesModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::required("name", &Fields::name), fm::optional("active", &Fields::active)};
    }
  };

  explicit ContractDetailsModulesModel(Fields fields) : _fields(std::move(fields)) {}

  const std::string& name() const { return *_fields.name; }
  const std::optional<bool>& active() const { return _fields.active; }

  WD_APP_RECORD_OPERATIONS(ContractDetailsModulesModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
