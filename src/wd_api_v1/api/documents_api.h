#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include <QCoroTask>

#include "foundation/http_response.h"
#include "wd_api_v1/api_helper.h"
#include "wd_api_v1/model/document_list_model.h"
#include "wd_api_v1/model/handle_employee_action_model.h"
#include "wd_api_v1/model/patch_document_form_model.h"

namespace wd_api_v1 {

class ApiClient;

// A company's documents, an employee's action on a service document and its work-order form.
class DocumentsApi {
 public:
  explicit DocumentsApi(std::shared_ptr<ApiClient> apiClient);

  // Carries every call; set at construction.
  const std::shared_ptr<ApiClient> apiClient;

  // GET /companies/{company}/documents?limit=5&documentType&workOrderState&sort&fields
  QCoro::Task<foundation::HttpResponse> getDocumentsWithHttpInfo(
      const std::string& company, const TextCollection& documentType = std::nullopt,
      const TextCollection& fields = std::nullopt, const TextCollection& sort = std::nullopt,
      const TextCollection& workOrderState = std::nullopt) const;
  QCoro::Task<std::optional<DocumentListModel>> getDocuments(
      const std::string& company, const TextCollection& documentType = std::nullopt,
      const TextCollection& fields = std::nullopt, const TextCollection& sort = std::nullopt,
      const TextCollection& workOrderState = std::nullopt) const;

  // POST /companies/{company}/documents/{key}/handleEmployeeAction. The result is empty for nothing,
  // otherwise the answer as the client decodes "Object" (the body text, for a client that reads "Object" as
  // "String").
  QCoro::Task<foundation::HttpResponse> handleEmployeeActionWithHttpInfo(
      const std::string& company, const std::string& key, const HandleEmployeeActionModel& body) const;
  QCoro::Task<std::any> handleEmployeeAction(const std::string& company, const std::string& key,
                                             const HandleEmployeeActionModel& body) const;

  // PATCH /companies/{company}/documents/{key}/workOrderForm. The result as for handleEmployeeAction.
  QCoro::Task<foundation::HttpResponse> patchWorkOrderFormWithHttpInfo(
      const std::string& company, const std::string& key, const PatchDocumentFormModel& body) const;
  QCoro::Task<std::any> patchWorkOrderForm(const std::string& company, const std::string& key,
                                           const PatchDocumentFormModel& body) const;
};

}  // namespace wd_api_v1
