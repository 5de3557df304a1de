/*
 * Names a time-tracking category with free-text name and description strings and a group drawn
 * from three values: productive, unproductive or statistical. The group enum maps to identical
 * strings through enumTable. All three members are optional.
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

enum class GetTimeTrackingCategoryModelGroupEnum { productive, unproductive, statistical };

constexpr auto enumTable(GetTimeTrackingCategoryModelGroupEnum) {
  using E = GetTimeTrackingCategoryModelGroupEnum;
  return foundation::model::EnumTable<E, 3>{"GetTimeTrackingCategoryModelGroupEnum", {{
      {E::productive, "productive"},
      {E::unproductive, "unproductive"},
      {E::statistical, "statistical"},
  }}};
}

using GetTimeTrackingCategoryModelGroupEnumTypeTransformer = foundation::model::EnumTypeTransformer<GetTimeTrackingCategoryModelGroupEnum>;

struct GetTimeTrackingCategoryModel {
  std::optional<std::string> name;
  std::optional<std::string> description;
  // group is left empty when not set. A value-initialized enum would instead give productive, the
  // first enumerator, which could not be told apart from a real choice.
  std::optional<GetTimeTrackingCategoryModelGroupEnum> group;

  static constexpr std::string_view className = "GetTimeTrackingCategoryModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("name", &GetTimeTrackingCategoryModel::name),
        fm::optional("description", &GetTimeTrackingCategoryModel::description),
        fm::optional("group", &GetTimeTrackingCategoryModel::group)};
  }

  WD_MODEL_OPERATIONS(GetTimeTrackingCategoryModel)
};

}  // namespace wd_api_v1
