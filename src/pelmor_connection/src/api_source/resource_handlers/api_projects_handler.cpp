/*
 * Fetches a company's project list. The API version in use picks the v0 or the v1 projects
 * endpoint, and either answer is converted to the same counted-list model. Status filters become
 * the same texts for both versions, while sort keys are converted separately for each version.
 */
#include "pelmor_connection/src/api_source/resource_handlers/api_projects_handler.h"

#include <optional>

#include "foundation/errors.h"
#include "pelmor_connection/models/project/model/project_counted_list_model_v0_extensions.h"
#include "pelmor_connection/models/project/model/project_counted_list_model_v1_extensions.h"

namespace pelmor_connection {

QCoro::Task<ProjectCountedListModel> ApiProjectsHandler::getProjects(std::string company,
                                                                    std::vector<ProjectSort> sort,
                                                                    std::vector<ProjectStatus> statuses) const {
  const ApiVersion version = apiVersion();
  std::optional<ProjectCountedListModel> result;
  try {
    const std::vector<std::string> types = ProjectStatusConverter::getStringSet(statuses);
    if (version == ApiVersion::v0) {
      const std::vector<std::string> sortTexts = ProjectSortConverter::getStringSetV0(sort);
      // This is thrown inside the try, so it passes through rethrowIApiException; an empty sort
      // list fails here before any request is sent.
      if (sortTexts.empty()) throw foundation::StateError("No element");
      const auto api = v0ProjectsApi();
      // Only the first v0 sort text is sent: with sorts [a, b] the server receives a alone.
      const auto answer = co_await api.firmsFirmProjectsV2Get(company, types, sortTexts.front(), std::nullopt);
      if (answer) result = ExtendedProjectListModelV0::toAppModel(*answer);
    } else if (version == ApiVersion::v1) {
      const auto api = v1ProjectsApi();
      // v1 receives the whole converted sort list, even when it is empty.
      const auto answer =
          co_await api.getProjects(company, std::nullopt, types, ProjectSortConverter::getStringSetV1(sort));
      if (answer) result = ExtendedAppModelV1::toAppModel(*answer);
    }
  } catch (...) {
    rethrowIApiException(std::current_exception());
  }
  // Any version other than v0 or v1 also arrives here without a result.
  if (!result) throwNotImplemented("getProjects");
  co_return std::move(*result);
}

}  // namespace pelmor_connection
