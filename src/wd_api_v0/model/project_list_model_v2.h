/*
 * Flat project listing in which ProjectModel elements sit directly in projects, with no wrapper
 * layers, next to two required 64-bit counters. Nothing in the struct ties count or totalCount to
 * projects.size(); each is stored as given and both default to 0.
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

struct ProjectListModelV2 {
  std::vector<ProjectModel> projects;
  int64_t count = 0;
  int64_t totalCount = 0;

  static constexpr std::string_view className = "ProjectListModelV2";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::list("projects", &ProjectListModelV2::projects),
                      fm::required("count", &ProjectListModelV2::count),
                      fm::required("totalCount", &ProjectListModelV2::totalCount)};
  }

  WD_MODEL_OPERATIONS(ProjectListModelV2)
};

}  // namespace wd_api_v0
