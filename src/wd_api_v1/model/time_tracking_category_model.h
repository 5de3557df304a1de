/*
 * Describes a time tracking category: optional name, description, group and isAvailableForLogging,
 * each under the JSON key of the same name, matching the timeTrackingCategoryModel schema. group
 * is the only enum member. Its three values are spelled in JSON through enumTable, and
 * TimeTrackingCategoryModelGroupEnumTypeTransformer is the EnumTypeTransformer alias for that
 * enum.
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

enum class TimeTrackingCategoryModelGroupEnum { productive, unproductive, statistical };

// The 3 in EnumTable<E, 3> equals the row count. Adding an enumerator needs a row here, a larger
// count and the same value in the group enum of the schema.
constexpr auto enumTable(TimeTrackingCategoryModelGroupEnum) {
  using E = TimeTrackingCategoryModelGroupEnum;
  return foundation::model::EnumTable<E, 3>{"TimeTrackingCategoryModelGroupEnum", {{
      {E::productive, "productive"},
      {E::unproductive, "unproductive"},
      {E::statistical, "statistical"},
  }}};
}

using TimeTrackingCategoryModelGroupEnumTypeTransformer = foundation::model::EnumTypeTransformer<TimeTrackingCategoryModelGroupEnum>;

struct TimeTrackingCategoryModel {
  std::optional<std::string> name;
  std::optional<std::string> description;
  std::optional<TimeTrackingCategoryModelGroupEnum> group;
  std::optional<bool> isAvailableForLogging;

  static constexpr std::string_view className = "TimeTrackingCategoryModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("name", &TimeTrackingCategoryModel::name),
        fm::optional("description", &TimeTrackingCategoryModel::description),
        fm::optional("group", &TimeTrackingCategoryModel::group),
        fm::optional("isAvailableForLogging", &TimeTrackingCategoryModel::isAvailableForLogging)};
  }

  WD_MODEL_OPERATIONS(TimeTrackingCategoryModel)
};

}  // namespace wd_api_v1
