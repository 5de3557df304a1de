/*
 * Fetches a company's addresses through the API generation that apiVersion() reports and turns the
 * client's answer into the app's AddressCountedListModel. Every exception raised inside the try
 * goes to rethrowIApiException. A version with no branch, or a call that returns no answer, ends
 * in throwNotImplemented.
 */
#include "pelmor_connection/src/api_source/resource_handlers/api_addresses_handler.h"

#include <optional>

#include "foundation/errors.h"
#include "pelmor_connection/models/address/model/address_counted_list_model_v0_extensions.h"
#include "pelmor_connection/models/address/model/address_counted_list_model_v1_extensions.h"

namespace pelmor_connection {

QCoro::Task<AddressCountedListModel> ApiAddressesHandler::getAddresses(std::string company,
                                                                      std::vector<AddressSort> sort) const {
  const ApiVersion version = apiVersion();
  std::optional<AddressCountedListModel> result;
  try {
    if (version == ApiVersion::v0) {
      const std::vector<std::string> sortTexts = AddressSortConverter::getStringSetV0(sort);
      // This is thrown inside the try, so it also reaches rethrowIApiException. An empty sort list
      // stops v0 before any request is sent.
      if (sortTexts.empty()) throw foundation::StateError("No element");
      const auto api = v0AddressesApi();
      // v0 uses only the first converted sort text. For texts {a, b}, only a is sent.
      const auto answer = co_await api.firmsFirmAddressesV2Get(company, std::nullopt, sortTexts.front(), std::nullopt);
      if (answer) result = ExtendedAddressListModelV0::toAppModel(*answer);
    } else if (version == ApiVersion::v1) {
      const auto api = v1AddressesApi();
      const auto answer =
          co_await api.getAddresses(company, std::nullopt, std::nullopt, AddressSortConverter::getStringSetV1(sort));
      if (answer) result = ExtendedAddressListModelV1::toAppModel(*answer);
    }
  } catch (...) {
    rethrowIApiException(std::current_exception());
  }
  // This is reached when the version is neither v0 nor v1, or when the client gave no answer.
  if (!result) throwNotImplemented("getAddresses");
  co_return std::move(*result);
}

}  // namespace pelmor_connection
