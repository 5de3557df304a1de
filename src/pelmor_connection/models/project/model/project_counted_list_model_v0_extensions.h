#pragma once
// v0 project pages to app project pages.

#include <vector>

#include "pelmor_connection/models/project/model/project_counted_list_model.h"
#include "wd_api_v0/model/project_list_model_v2.h"

namespace pelmor_connection {

namespace ExtendedProjectListModelV0 {
ProjectCountedListModel toAppModel(const wd_api_v0::ProjectListModelV2& source);
std::vector<ProjectModel> getAppProjectsList(const wd_api_v0::ProjectListModelV2& source);
}  // namespace ExtendedProjectListModelV0

}  // namespace pelmor_connection
