/*
 * Implements the two company reads of the v0 client: GET /firms, decoded as KeysModel, and GET
 * /firms/{firm}, decoded as FirmModel. Neither sends query parameters or a body. Each request is
 * therefore built inline and passed straight to Endpoints::invoke with the oAuth2 scheme.
 */
#include "wd_api_v0/api/firms_api.h"

#include "wd_api_v0/api/endpoint_support.h"

namespace wd_api_v0 {

FirmsApi::FirmsApi(std::shared_ptr<ApiClient> apiClient)
    : apiClient(Endpoints::requireClient(std::move(apiClient))) {}

QCoro::Task<foundation::HttpResponse> FirmsApi::firmsGetWithHttpInfo() const {
  return Endpoints::invoke(apiClient, {.method = "GET", .path = "/firms", .authNames = v0AuthNames()});
}

QCoro::Task<std::optional<KeysModel>> FirmsApi::firmsGet() const {
  return Endpoints::modelResult<KeysModel>(apiClient, firmsGetWithHttpInfo());
}

QCoro::Task<foundation::HttpResponse> FirmsApi::firmsFirmGetWithHttpInfo(const std::string& firm) const {
  return Endpoints::invoke(
      apiClient,
      {.method = "GET", .path = expandPath("/firms/{firm}", {{"firm", firm}}), .authNames = v0AuthNames()});
}

QCoro::Task<std::optional<FirmModel>> FirmsApi::firmsFirmGet(const std::string& firm) const {
  return Endpoints::modelResult<FirmModel>(apiClient, firmsFirmGetWithHttpInfo(firm));
}

}  // namespace wd_api_v0
