/*
 * Document operations for v0 and v1: listing a company's documents, posting an employee action on
 * one document, and patching its work order form. Each method reads apiVersion() once and converts
 * app models into that generation's request models before awaiting the client. Every exception,
 * including the local StateError, goes through rethrowIApiException. Only the list read checks for
 * an answer; the two writes ignore the answer.
 */
#include "pelmor_connection/src/api_source/resource_handlers/api_documents_handler.h"

#include <optional>

#include "foundation/errors.h"
#include "pelmor_connection/models/document/conversions/document_counted_list_model_v0_extensions.h"
#include "pelmor_connection/models/document/conversions/document_counted_list_model_v1_extensions.h"
#include "pelmor_connection/models/document/conversions/employee_action_model_extensions.h"
#include "pelmor_connection/models/document/conversions/work_order_form_model_v0_extensions.h"
#include "pelmor_connection/models/document/conversions/work_order_form_model_v1_extensions.h"

namespace pelmor_connection {

QCoro::Task<DocumentCountedListModel> ApiDocumentsHandler::getDocuments(std::string company,
                                                                       std::vector<DocumentSort> sort) const {
  const ApiVersion version = apiVersion();
  std::optional<DocumentCountedListModel> result;
  try {
    // The sort texts are built for the chosen version before branching. v1 sends the whole list,
    // and v0 sends only its first element.
    const std::vector<std::string> sortTexts = DocumentSortConverter::getStringSet(sort, version);
    if (version == ApiVersion::v0) {
      // An empty sort list fails v0 before any request is sent, and the error passes through
      // rethrowIApiException like a client error.
      if (sortTexts.empty()) throw foundation::StateError("No element");
      const auto api = v0DocumentApi();
      const auto answer = co_await api.firmsFirmDocumentsV2Get(company, std::nullopt, std::nullopt,
                                                               sortTexts.front(), std::nullopt);
      if (answer) result = ExtendedDocumentListModelV0::toAppModel(*answer);
    } else if (version == ApiVersion::v1) {
      const auto api = v1DocumentApi();
      const auto answer = co_await api.getDocuments(company, std::nullopt, std::nullopt, sortTexts, std::nullopt);
      if (answer) result = ExtendedAppModelV1::toAppModel(*answer);
    }
  } catch (...) {
    rethrowIApiException(std::current_exception());
  }
  // This is reached for an unknown version or for a call that returns no answer.
  if (!result) throwNotImplemented("getDocuments");
  co_return std::move(*result);
}

QCoro::Task<void> ApiDocumentsHandler::handleEmployeeAction(std::string company, std::string key,
                                                            EmployeeActionModel action) const {
  const ApiVersion version = apiVersion();
  try {
    // A version other than v0 or v1 returns without a request or an error, unlike getDocuments.
    if (version == ApiVersion::v0) {
      const auto api = v0DocumentApi();
      co_await api.firmsFirmDocumentsKeyHandleEmployeeActionPost(
          company, key, ExtendedEmployeeActionModelToV0::toApiV0Model(action));
    } else if (version == ApiVersion::v1) {
      const auto api = v1DocumentApi();
      co_await api.handleEmployeeAction(company, key, ExtendedEmployeeActionModelToV1::toApiV1Model(action));
    }
  } catch (...) {
    rethrowIApiException(std::current_exception());
  }
}

QCoro::Task<void> ApiDocumentsHandler::patchWorkOrderForm(std::string company, std::string key,
                                                          WorkOrderFormModel form) const {
  const ApiVersion version = apiVersion();
  try {
    // Same version split as handleEmployeeAction. Here v1 converts through the patch document form
    // model.
    if (version == ApiVersion::v0) {
      const auto api = v0DocumentApi();
      co_await api.firmsFirmDocumentsKeyWorkOrderFormPatch(company, key,
                                                           ExtendedWorkOrderFormModelV0::toApiV0Model(form));
    } else if (version == ApiVersion::v1) {
      const auto api = v1DocumentApi();
      co_await api.patchWorkOrderForm(company, key, ExtendedPatchDocumentFormModelV1::toApiV1Model(form));
    }
  } catch (...) {
    rethrowIApiException(std::current_exception());
  }
}

}  // namespace pelmor_connection
