/*
 * Implements the document endpoints of the v0 client. Each WithHttpInfo method builds an
 * EndpointRequest and hands it to Endpoints::invoke over the shared ApiClient. The request holds
 * the method, a path with firm and key filled in, query pairs or a JSON body, and the oAuth2
 * scheme. Each plain twin creates that request task and passes it on for decoding. The list read
 * goes through Endpoints::modelResult as DocumentListModelV2. The employee action and the
 * work-order form go through Endpoints::objectResult and give an untyped std::any.
 */
#include "wd_api_v0/api/documents_api.h"

#include <nlohmann/json.hpp>

#include "wd_api_v0/api/endpoint_support.h"

namespace wd_api_v0 {

// The client passes through Endpoints::requireClient before it lands in the const member, so every
// call of this object uses that one client.
DocumentsApi::DocumentsApi(std::shared_ptr<ApiClient> apiClient)
    : apiClient(Endpoints::requireClient(std::move(apiClient))) {}

QCoro::Task<foundation::HttpResponse> DocumentsApi::firmsFirmDocumentsV2GetWithHttpInfo(
    const std::string& firm, const TextCollection& type, const TextCollection& externalState,
    const std::optional<std::string>& sort, const TextCollection& fields) const {
  EndpointRequest request{.method = "GET",
                          .path = expandPath("/firms/{firm}/documents_v2", {{"firm", firm}}),
                          .authNames = v0AuthNames()};
  // The limit is fixed at 5 on every call; no argument changes it.
  appendQueryParams(request.queryParams, "", "limit", 5);
  // Collections use the "csv" format, while the single sort value below uses an empty format.
  appendQueryParams(request.queryParams, "csv", "type", type);
  appendQueryParams(request.queryParams, "csv", "externalState", externalState);
  appendQueryParams(request.queryParams, "", "sort", sort);
  appendQueryParams(request.queryParams, "csv", "fields", fields);
  // The request is moved into invoke and is not touched afterwards.
  return Endpoints::invoke(apiClient, std::move(request));
}

QCoro::Task<std::optional<DocumentListModelV2>> DocumentsApi::firmsFirmDocumentsV2Get(
    const std::string& firm, const TextCollection& type, const TextCollection& externalState,
    const std::optional<std::string>& sort, const TextCollection& fields) const {
  // The raw request task is created here and handed whole to modelResult, which decodes its
  // answer.
  return Endpoints::modelResult<DocumentListModelV2>(
      apiClient, firmsFirmDocumentsV2GetWithHttpInfo(firm, type, externalState, sort, fields));
}

QCoro::Task<foundation::HttpResponse> DocumentsApi::firmsFirmDocumentsKeyHandleEmployeeActionPostWithHttpInfo(
    const std::string& firm, const std::string& key, const HandleEmployeeActionModel& body) const {
  // This call sends no query parameters; the body is the model's JSON.
  return Endpoints::invoke(apiClient,
                           {.method = "POST",
                            .path = expandPath("/firms/{firm}/documents/{key}/handleEmployeeAction",
                                               {{"firm", firm}, {"key", key}}),
                            .body = RequestBody::fromJson(body.toJson()),
                            .authNames = v0AuthNames()});
}

QCoro::Task<std::any> DocumentsApi::firmsFirmDocumentsKeyHandleEmployeeActionPost(
    const std::string& firm, const std::string& key, const HandleEmployeeActionModel& body) const {
  return Endpoints::objectResult(apiClient,
                                 firmsFirmDocumentsKeyHandleEmployeeActionPostWithHttpInfo(firm, key, body));
}

QCoro::Task<foundation::HttpResponse> DocumentsApi::firmsFirmDocumentsKeyWorkOrderFormPatchWithHttpInfo(
    const std::string& firm, const std::string& key, const PatchDocumentFormModel& body) const {
  // The request is built the same way as the employee action, only with PATCH and the
  // workOrderForm path.
  return Endpoints::invoke(apiClient, {.method = "PATCH",
                                       .path = expandPath("/firms/{firm}/documents/{key}/workOrderForm",
                                                          {{"firm", firm}, {"key", key}}),
                                       .body = RequestBody::fromJson(body.toJson()),
                                       .authNames = v0AuthNames()});
}

QCoro::Task<std::any> DocumentsApi::firmsFirmDocumentsKeyWorkOrderFormPatch(
    const std::string& firm, const std::string& key, const PatchDocumentFormModel& body) const {
  return Endpoints::objectResult(apiClient,
                                 firmsFirmDocumentsKeyWorkOrderFormPatchWithHttpInfo(firm, key, body));
}

}  // namespace wd_api_v0
