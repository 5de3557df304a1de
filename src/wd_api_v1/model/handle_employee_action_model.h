/*
 * Carries one employee action, which is read, finish or reject, plus an optional reject reason and
 * an optional note. employeeAction is the only member marked required in fieldTable; the other two
 * are optional strings.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"

namespace wd_api_v1 {

enum class HandleEmployeeActionModelEmployeeActionEnum { read, finish, reject };

constexpr auto enumTable(HandleEmployeeActionModelEmployeeActionEnum) {
  using E = HandleEmployeeActionModelEmployeeActionEnum;
  return foundation::model::EnumTable<E, 3>{"HandleEmployeeActionModelEmployeeActionEnum", {{
      {E::read, "read"},
      {E::finish, "finish"},
      {E::reject, "reject"},
  }}};
}

using HandleEmployeeActionModelEmployeeActionEnumTypeTransformer = foundation::model::EnumTypeTransformer<HandleEmployeeActionModelEmployeeActionEnum>;

struct HandleEmployeeActionModel {
  // The {} value-initializes this member, so a default-constructed model already holds read, the
  // first enumerator. It is a plain enum rather than an optional, which matches its required
  // entry.
  HandleEmployeeActionModelEmployeeActionEnum employeeAction{};
  // Nothing here ties rejectReason to the reject action: it can be set alongside read or finish,
  // or left empty with reject.
  std::optional<std::string> rejectReason;
  std::optional<std::string> note;

  static constexpr std::string_view className = "HandleEmployeeActionModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::required("employeeAction", &HandleEmployeeActionModel::employeeAction),
        fm::optional("rejectReason", &HandleEmployeeActionModel::rejectReason),
        fm::optional("note", &HandleEmployeeActionModel::note)};
  }

  WD_MODEL_OPERATIONS(HandleEmployeeActionModel)
};

}  // namespace wd_api_v1
