/*
 * Declares ProjectsApi, whose list operation comes in two forms: a WithHttpInfo method that
 * returns the raw answer, and a decoded one that calls it. Both take the same arguments in the
 * same order with the same defaults.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QCoroTask>

#include "foundation/http_response.h"
#include "wd_api_v1/api_helper.h"
#include "wd_api_v1/model/project_list_model.h"

namespace wd_api_v1 {

class ApiClient;

// A company's projects.
class ProjectsApi {
 public:
  // Passes the client through requireClient, so a missing client fails here and not at the first
  // call.
  explicit ProjectsApi(std::shared_ptr<ApiClient> apiClient);

  // Carries every call; set at construction.
  const std::shared_ptr<ApiClient> apiClient;

  // GET /companies/{company}/projects?limit=5&projectType&sort&fields
  QCoro::Task<foundation::HttpResponse> getProjectsWithHttpInfo(
      const std::string& company, const TextCollection& fields = std::nullopt,
      const TextCollection& projectType = std::nullopt, const TextCollection& sort = std::nullopt) const;
  // Each collection defaults to std::nullopt, which leaves its parameter out.
  QCoro::Task<std::optional<ProjectListModel>> getProjects(const std::string& company,
                                                           const TextCollection& fields = std::nullopt,
                                                           const TextCollection& projectType = std::nullopt,
                                                           const TextCollection& sort = std::nullopt) const;
};

}  // namespace wd_api_v1
