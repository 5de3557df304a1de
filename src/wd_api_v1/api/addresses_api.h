/*
 * Declares the addresses endpoint as a pair of calls over one shared ApiClient. The WithHttpInfo
 * form resolves to the raw HTTP response. The plain form resolves to the decoded AddressListModel,
 * built from the same request.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QCoroTask>

#include "foundation/http_response.h"
#include "wd_api_v1/api_helper.h"
#include "wd_api_v1/model/address_list_model.h"

namespace wd_api_v1 {

// Only declared here, because this header holds the client through a shared_ptr and needs no full
// definition.
class ApiClient;

// A company's addresses.
class AddressesApi {
 public:
  explicit AddressesApi(std::shared_ptr<ApiClient> apiClient);

  // Carries every call; set at construction.
  const std::shared_ptr<ApiClient> apiClient;

  // GET /companies/{company}/addresses?limit=5&addressType&sort&fields
  QCoro::Task<foundation::HttpResponse> getAddressesWithHttpInfo(
      const std::string& company, const TextCollection& addressType = std::nullopt,
      const TextCollection& fields = std::nullopt, const TextCollection& sort = std::nullopt) const;
  // Default arguments bind by position, so passing sort also means passing addressType and fields,
  // if only as std::nullopt.
  QCoro::Task<std::optional<AddressListModel>> getAddresses(const std::string& company,
                                                            const TextCollection& addressType = std::nullopt,
                                                            const TextCollection& fields = std::nullopt,
                                                            const TextCollection& sort = std::nullopt) const;
};

}  // namespace wd_api_v1
