/*
 * Innermost wrapper of the older project list, holding one optional ProjectModel under key
 * project. A present value with no project is a valid state, so callers must test project itself.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/project_model.h"

namespace wd_api_v0 {

struct ProjectListModelValue {
  std::optional<ProjectModel> project;

  static constexpr std::string_view className = "ProjectListModelValue";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::optional("project", &ProjectListModelValue::project)};
  }

  WD_MODEL_OPERATIONS(ProjectListModelValue)
};

}  // namespace wd_api_v0
