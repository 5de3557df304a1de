/*
 * Declares the v0 client for listing a company's addresses. The WithHttpInfo call yields the raw
 * HttpResponse. The plain call takes the same arguments and yields an optional AddressListModelV2.
 * Both go through the ApiClient given at construction.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QCoroTask>

#include "foundation/http_response.h"
#include "wd_api_v0/api_helper.h"
#include "wd_api_v0/model/address_list_model_v2.h"

namespace wd_api_v0 {

// The members hold the client only through shared_ptr, so a declaration is enough here.
class ApiClient;

// A company's addresses.
class AddressesApi {
 public:
  explicit AddressesApi(std::shared_ptr<ApiClient> apiClient);

  // Carries every call; set at construction.
  const std::shared_ptr<ApiClient> apiClient;

  // GET /firms/{firm}/addresses_v2?limit=5&type&sort&fields
  QCoro::Task<foundation::HttpResponse> firmsFirmAddressesV2GetWithHttpInfo(
      const std::string& firm, const TextCollection& type = std::nullopt,
      const std::optional<std::string>& sort = std::nullopt,
      const TextCollection& fields = std::nullopt) const;
  // Yields the decoded list model in place of the raw answer; the arguments match the call above.
  QCoro::Task<std::optional<AddressListModelV2>> firmsFirmAddressesV2Get(
      const std::string& firm, const TextCollection& type = std::nullopt,
      const std::optional<std::string>& sort = std::nullopt,
      const TextCollection& fields = std::nullopt) const;
};

}  // namespace wd_api_v0
