/*
 * Declares a one-field request model whose fieldTable binds the JSON key "name" to its name member
 * as a required field.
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

struct PostTimeTrackingCategoryModel {
  std::string name;

  static constexpr std::string_view className = "PostTimeTrackingCategoryModel";
  // The table returns a constexpr tuple, so it can be built at compile time; a member with no
  // entry here has no key bound to it.
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::required("name", &PostTimeTrackingCategoryModel::name)};
  }

  WD_MODEL_OPERATIONS(PostTimeTrackingCategoryModel)
};

}  // namespace wd_api_v1
