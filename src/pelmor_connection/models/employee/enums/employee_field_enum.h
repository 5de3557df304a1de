#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pelmor_connection/models/model_enum.h"

namespace pelmor_connection {

// The fields of an employee. isAvailableForTimeTrackingLogging exists in v1 only, and no record field
// receives it.
enum class EmployeeField { key, name, group, avatar, isAvailableForTimeTrackingLogging };

// clang-format off
constexpr auto fieldEnumTable(EmployeeField) {
  using F = EmployeeField;
  return FieldEnumTable<F, 5>{"EmployeeField", Model::employee, {.v1Names = true, .v0Names = true}, {{
      // value                                name                       v1 path                    v0 path
      {F::key,                                "key",                     "key",                     "key"},
      {F::name,                               "name",                    "name",                    "name"},
      {F::group,                              "group",                   "group",                   "group"},
      {F::avatar,                             "avatar",                  "avatar",                  "avatar"},
      {F::isAvailableForTimeTrackingLogging,
          "isAvailableForTimeTrackingLogging", "isAvailableForTimeTrackingLogging", ""},
  }}};
}
// clang-format on
constexpr auto enumTable(EmployeeField field) { return fieldEnumNames(field); }

class EmployeeFieldConverter : public FieldConverter<EmployeeField> {
 public:
  // Nothing when given nothing.
  static std::optional<std::vector<std::string>> getStringListV1(
      const std::optional<std::vector<EmployeeField>>& fields) {
    if (!fields) return std::nullopt;
    return FieldConverter<EmployeeField>::getStringListV1(*fields);
  }
};

}  // namespace pelmor_connection
