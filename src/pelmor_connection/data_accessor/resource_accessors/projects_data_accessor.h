#pragma once

#include <QCoroTask>
#include <string>
#include <utility>
#include <vector>

#include "pelmor_connection/data_accessor/data_accessor.h"
#include "pelmor_connection/models/project/enums/project_field_enum.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_projects_handler.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_handler.h"

namespace pelmor_connection {

class ProjectsDataAccessor : public DataAccessor<LocalDatabaseNotUsedHandler, ApiProjectsHandler> {
 public:
  // Builds the rights reader of ProjectField (and drops it): fails when the definitions do not fit the
  // fields.
  static void checkRights();
  QCoro::Task<ProjectCountedListModel> getProjects(std::string company, std::vector<ProjectSort> sort,
                                                   std::vector<ProjectStatus> statuses) const {
    return apiHandler.getProjects(std::move(company), std::move(sort), std::move(statuses));
  }
};

}  // namespace pelmor_connection
