#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include <QCoroTask>

#include "foundation/http_response.h"
#include "wd_api_v0/api_helper.h"
#include "wd_api_v0/model/document_list_model_v2.h"
#include "wd_api_v0/model/handle_employee_action_model.h"
#include "wd_api_v0/model/patch_document_form_model.h"

namespace wd_api_v0 {

class ApiClient;

// A company's documents, an employee's action on a service document and its work-order form.
class DocumentsApi {
 public:
  explicit DocumentsApi(std::shared_ptr<ApiClient> apiClient);

  // Carries every call; set at construction.
  const std::shared_ptr<ApiClient> apiClient;

  // GET /firms/{firm}/documents_v2?limit=5&type&externalState&sort&fields
  QCoro::Task<foundation::HttpResponse> firmsFirmDocumentsV2GetWithHttpInfo(
      const std::string& firm, const TextCollection& type = std::nullopt,
      const TextCollection& externalState = std::nullopt,
      const std::optional<std::string>& sort = std::nullopt,
      const TextCollection& fields = std::nullopt) const;
  QCoro::Task<std::optional<DocumentListModelV2>> firmsFirmDocumentsV2Get(
      const std::string& firm, const TextCollection& type = std::nullopt,
      const TextCollection& externalState = std::nullopt,
      const std::optional<std::string>& sort = std::nullopt,
      const TextCollection& fields = std::nullopt) const;

  // POST /firms/{firm}/documents/{key}/handleEmployeeAction. The result is empty for nothing, otherwise the
  // answer as the client decodes "Object" (the body text, for a client that reads "Object" as "String").
  QCoro::Task<foundation::HttpResponse> firmsFirmDocumentsKeyHandleEmployeeActionPostWithHttpInfo(
      const std::string& firm, const std::string& key, const HandleEmployeeActionModel& body) const;
  QCoro::Task<std::any> firmsFirmDocumentsKeyHandleEmployeeActionPost(
      const std::string& firm, const std::string& key, const HandleEmployeeActionModel& body) const;

  // PATCH /firms/{firm}/documents/{key}/workOrderForm. The result as for the employee action.
  QCoro::Task<foundation::HttpResponse> firmsFirmDocumentsKeyWorkOrderFormPatchWithHttpInfo(
      const std::string& firm, const std::string& key, const PatchDocumentFormModel& body) const;
  QCoro::Task<std::any> firmsFirmDocumentsKeyWorkOrderFormPatch(const std::string& firm,
                                                                const std::string& key,
                                                                const PatchDocumentFormModel& body) const;
};

}  // namespace wd_api_v0
