/*
 * Turns a v0 page of projects into the app's counted list: each project goes through the v0
 * project converter in order, and the page's count and totalCount are copied unchanged.
 */
#include "pelmor_connection/models/project/model/project_counted_list_model_v0_extensions.h"

#include "pelmor_connection/models/project/model/project_model_v0_extensions.h"

namespace pelmor_connection {

ProjectCountedListModel ExtendedProjectListModelV0::toAppModel(const wd_api_v0::ProjectListModelV2& source) {
  return ProjectCountedListModel(
      {.projects = getAppProjectsList(source), .count = source.count, .totalCount = source.totalCount});
}

std::vector<ProjectModel> ExtendedProjectListModelV0::getAppProjectsList(
    const wd_api_v0::ProjectListModelV2& source) {
  std::vector<ProjectModel> projects;
  // Sized once, since exactly one app project comes from each v0 project.
  projects.reserve(source.projects.size());
  for (const auto& project : source.projects) projects.push_back(ExtendedApiV0Model::toAppModel(project));
  return projects;
}

}  // namespace pelmor_connection
