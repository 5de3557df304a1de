/*
 * Turns a v1 page of projects into the app's counted list, converting each project in order with
 * the v1 project converter and copying count and totalCount unchanged.
 */
#include "pelmor_connection/models/project/model/project_counted_list_model_v1_extensions.h"

#include "pelmor_connection/models/project/model/project_model_v1_extensions.h"

namespace pelmor_connection {

ProjectCountedListModel ExtendedAppModelV1::toAppModel(const wd_api_v1::ProjectListModel& source) {
  return ProjectCountedListModel(
      {.projects = getAppProjectsList(source), .count = source.count, .totalCount = source.totalCount});
}

std::vector<ProjectModel> ExtendedAppModelV1::getAppProjectsList(const wd_api_v1::ProjectListModel& source) {
  std::vector<ProjectModel> projects;
  // One app project per v1 project, so the final size is known before the loop.
  projects.reserve(source.projects.size());
  for (const auto& project : source.projects) projects.push_back(ExtendedApiV1Model::toAppModel(project));
  return projects;
}

}  // namespace pelmor_connection
