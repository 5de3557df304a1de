/*
 * One element of the older project list, holding only an optional ProjectListModelValue under key
 * value. An element can exist with no value; for example, list.size() can be 1 while list[0].value
 * is empty.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/project_list_model_value.h"

namespace wd_api_v0 {

struct ProjectListModelList {
  std::optional<ProjectListModelValue> value;

  static constexpr std::string_view className = "ProjectListModelList";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("value", &ProjectListModelList::value)};
  }

  WD_MODEL_OPERATIONS(ProjectListModelList)
};

}  // namespace wd_api_v0
