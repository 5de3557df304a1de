#pragma once
// v1 project pages to app project pages.

#include <vector>

#include "pelmor_connection/models/project/model/project_counted_list_model.h"
#include "wd_api_v1/model/project_list_model.h"

namespace pelmor_connection {

namespace ExtendedAppModelV1 {
ProjectCountedListModel toAppModel(const wd_api_v1::ProjectListModel& source);
std::vector<ProjectModel> getAppProjectsList(const wd_api_v1::ProjectListModel& source);
}  // namespace ExtendedAppModelV1

}  // namespace pelmor_connection
