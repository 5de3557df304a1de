#pragma once

#include <string>
#include <vector>

#include <QCoroTask>

#include "pelmor_connection/models/project/enums/project_sort_enum.h"
#include "pelmor_connection/models/project/enums/project_status_enum.h"
#include "pelmor_connection/models/project/model/project_counted_list_model.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_handler.h"

namespace pelmor_connection {

class ApiProjectsHandler : public ApiHandler {
 public:
  // At most 5 projects; v0 sends only the first sort text, and fails before any request without one.
  QCoro::Task<ProjectCountedListModel> getProjects(std::string company, std::vector<ProjectSort> sort,
                                                   std::vector<ProjectStatus> statuses) const;
};

}  // namespace pelmor_connection
