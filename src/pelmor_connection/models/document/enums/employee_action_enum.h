#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/model_fields.h"

namespace pelmor_connection {

// What a service technician does with a service document.
enum class EmployeeAction { read, finish, reject };

constexpr auto enumTable(EmployeeAction) {
  using E = EmployeeAction;
  return foundation::model::EnumTable<E, 3>{
      "EmployeeAction", {{{E::read, "read"}, {E::finish, "finish"}, {E::reject, "reject"}}}};
}

class EmployeeActionConverter {
 public:
  EmployeeActionConverter() = delete;

  // "read", "finish" or "reject" (also the v1 text); nothing for nothing.
  static std::optional<std::string_view> getString(std::optional<EmployeeAction> action);
  // The v0 number: read 1, finish 2, reject 3; 1 for nothing.
  static int64_t getIntApiV0(std::optional<EmployeeAction> action);
};

}  // namespace pelmor_connection
