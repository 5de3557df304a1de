/*
 * Wraps a vector of ProjectListModelList entries under the JSON key list. Each entry holds an
 * optional value, which in turn holds an optional project, so reaching a ProjectModel means
 * checking both layers.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v0/model/project_list_model_list.h"

namespace wd_api_v0 {

struct ProjectListModel {
  std::vector<ProjectListModelList> list;

  static constexpr std::string_view className = "ProjectListModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::list("list", &ProjectListModel::list)};
  }

  WD_MODEL_OPERATIONS(ProjectListModel)
};

}  // namespace wd_api_v0
