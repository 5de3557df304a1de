/*
 * Implements three document endpoints: a filtered list, an employee action and a work-order form
 * patch. Each WithHttpInfo method builds an authenticated EndpointRequest with an expanded path
 * and either query parameters or a JSON body, then runs it through invokeEndpoint. The list call's
 * result goes to modelResult for a DocumentListModel. The two write calls go to objectResult,
 * which yields std::any.
 */
#include "wd_api_v1/api/documents_api.h"

#include <nlohmann/json.hpp>

#include "wd_api_v1/api/endpoint_support.h"

namespace wd_api_v1 {

DocumentsApi::DocumentsApi(std::shared_ptr<ApiClient> apiClient)
    : apiClient(requireClient(std::move(apiClient))) {}

QCoro::Task<foundation::HttpResponse> DocumentsApi::getDocumentsWithHttpInfo(
    const std::string& company, const TextCollection& documentType, const TextCollection& fields,
    const TextCollection& sort, const TextCollection& workOrderState) const {
  // The company name fills the path. The filters all go into the query list built below.
  EndpointRequest request{.method = "GET",
                          .path = expandPath("/companies/{company}/documents", {{"company", company}}),
                          .authenticated = true};
  // limit is fixed at 5, the same page size as the addresses query.
  appendQueryParams(request.queryParams, "", "limit", 5);
  appendQueryParams(request.queryParams, "csv", "documentType", documentType);
  // The query order is documentType, workOrderState, sort, fields. This differs from the argument
  // order of documentType, fields, sort, workOrderState, so a change to either order does not
  // affect the other.
  appendQueryParams(request.queryParams, "csv", "workOrderState", workOrderState);
  appendQueryParams(request.queryParams, "csv", "sort", sort);
  appendQueryParams(request.queryParams, "csv", "fields", fields);
  return invokeEndpoint(apiClient, std::move(request));
}

QCoro::Task<std::optional<DocumentListModel>> DocumentsApi::getDocuments(
    const std::string& company, const TextCollection& documentType, const TextCollection& fields,
    const TextCollection& sort, const TextCollection& workOrderState) const {
  return modelResult<DocumentListModel>(
      apiClient, getDocumentsWithHttpInfo(company, documentType, fields, sort, workOrderState));
}

QCoro::Task<foundation::HttpResponse> DocumentsApi::handleEmployeeActionWithHttpInfo(
    const std::string& company, const std::string& key, const HandleEmployeeActionModel& body) const {
  // expandPath fills two placeholders from one name map, company and key. The model's JSON becomes
  // the body through RequestBody::fromJson.
  return invokeEndpoint(apiClient,
                        {.method = "POST",
                         .path = expandPath("/companies/{company}/documents/{key}/handleEmployeeAction",
                                            {{"company", company}, {"key", key}}),
                         .body = RequestBody::fromJson(body.toJson()),
                         .authenticated = true});
}

QCoro::Task<std::any> DocumentsApi::handleEmployeeAction(const std::string& company, const std::string& key,
                                                         const HandleEmployeeActionModel& body) const {
  // The answer is returned as std::any from objectResult rather than as a model, matching the
  // other write call below.
  return objectResult(apiClient, handleEmployeeActionWithHttpInfo(company, key, body));
}

QCoro::Task<foundation::HttpResponse> DocumentsApi::patchWorkOrderFormWithHttpInfo(
    const std::string& company, const std::string& key, const PatchDocumentFormModel& body) const {
  // Same shape as handleEmployeeAction, but sent as PATCH to the workOrderForm path with a
  // PatchDocumentFormModel body.
  return invokeEndpoint(apiClient, {.method = "PATCH",
                                    .path = expandPath("/companies/{company}/documents/{key}/workOrderForm",
                                                       {{"company", company}, {"key", key}}),
                                    .body = RequestBody::fromJson(body.toJson()),
                                    .authenticated = true});
}

QCoro::Task<std::any> DocumentsApi::patchWorkOrderForm(const std::string& company, const std::string& key,
                                                       const PatchDocumentFormModel& body) const {
  // As with handleEmployeeAction, the WithHttpInfo task is handed over unawaited and the result
  // type is std::any.
  return objectResult(apiClient, patchWorkOrderFormWithHttpInfo(company, key, body));
}

}  // namespace wd_api_v1
