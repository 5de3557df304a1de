#pragma once

#include <string>
#include <vector>

#include <QCoroTask>

#include "pelmor_connection/models/document/enums/document_sort_enum.h"
#include "pelmor_connection/models/document/model/document_counted_list_model.h"
#include "pelmor_connection/models/document/model/employee_action_model.h"
#include "pelmor_connection/models/document/model/work_order_form_model.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_handler.h"

namespace pelmor_connection {

class ApiDocumentsHandler : public ApiHandler {
 public:
  // At most 5 documents; v0 sends only the first sort text, and fails before any request without one.
  QCoro::Task<DocumentCountedListModel> getDocuments(std::string company, std::vector<DocumentSort> sort) const;
  // The answer body is ignored.
  QCoro::Task<void> handleEmployeeAction(std::string company, std::string key, EmployeeActionModel action) const;
  QCoro::Task<void> patchWorkOrderForm(std::string company, std::string key, WorkOrderFormModel form) const;
};

}  // namespace pelmor_connection
