/*
 * Declares a page of projects: a vector of ProjectModel plus the two required integer counters
 * count and totalCount.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/project_model.h"

namespace wd_api_v1 {

struct ProjectListModel {
  // Bound with fm::list and empty by default.
  std::vector<ProjectModel> projects;
  // Both counters default to 0 and are separate values. Nothing in the struct ties count to the
  // size of projects.
  int64_t count = 0;
  int64_t totalCount = 0;

  static constexpr std::string_view className = "ProjectListModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::list("projects", &ProjectListModel::projects),
        fm::required("count", &ProjectListModel::count),
        fm::required("totalCount", &ProjectListModel::totalCount)};
  }

  WD_MODEL_OPERATIONS(ProjectListModel)
};

}  // namespace wd_api_v1
