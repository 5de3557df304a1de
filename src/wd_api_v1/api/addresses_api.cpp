/*
 * Implements the addresses endpoint. getAddressesWithHttpInfo builds an EndpointRequest from the
 * method, the expanded path, the query list and the authentication flag, then hands it to
 * invokeEndpoint. getAddresses wraps that same task in modelResult to yield an AddressListModel.
 * Both calls go through the ApiClient the object holds.
 */
#include "wd_api_v1/api/addresses_api.h"

#include "wd_api_v1/api/endpoint_support.h"

namespace wd_api_v1 {

// The pointer passes through requireClient before it is stored in the const member, which cannot
// be reseated after construction.
AddressesApi::AddressesApi(std::shared_ptr<ApiClient> apiClient)
    : apiClient(requireClient(std::move(apiClient))) {}

QCoro::Task<foundation::HttpResponse> AddressesApi::getAddressesWithHttpInfo(
    const std::string& company, const TextCollection& addressType, const TextCollection& fields,
    const TextCollection& sort) const {
  EndpointRequest request{.method = "GET",
                          .path = expandPath("/companies/{company}/addresses", {{"company", company}}),
                          .authenticated = true};
  // limit is fixed at 5 rather than taken as an argument, so every call asks for the same page
  // size. The empty format is the one given for single values; csv is given for the collections.
  appendQueryParams(request.queryParams, "", "limit", 5);
  appendQueryParams(request.queryParams, "csv", "addressType", addressType);
  // The query order is limit, addressType, sort, fields, which differs from the argument order of
  // addressType, fields, sort.
  appendQueryParams(request.queryParams, "csv", "sort", sort);
  appendQueryParams(request.queryParams, "csv", "fields", fields);
  return invokeEndpoint(apiClient, std::move(request));
}

QCoro::Task<std::optional<AddressListModel>> AddressesApi::getAddresses(const std::string& company,
                                                                        const TextCollection& addressType,
                                                                        const TextCollection& fields,
                                                                        const TextCollection& sort) const {
  // The request task is handed to modelResult without being awaited, so this method is not itself
  // a coroutine.
  return modelResult<AddressListModel>(apiClient,
                                       getAddressesWithHttpInfo(company, addressType, fields, sort));
}

}  // namespace wd_api_v1
