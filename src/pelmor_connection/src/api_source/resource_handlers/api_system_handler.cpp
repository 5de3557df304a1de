/*
 * Reads the contract details and the PELMOR state from the v1 system endpoint on the refreshing
 * client, whatever version is in use, and converts each answer to its app model.
 */
#include "pelmor_connection/src/api_source/resource_handlers/api_system_handler.h"

#include <optional>

#include "pelmor_connection/models/pelmor_state/conversions/pelmor_state_model_v1_extensions.h"
#include "pelmor_connection/models/system/conversions/contract_details_model_v1_extension.h"

namespace pelmor_connection {

QCoro::Task<ContractDetailsModel> ApiSystemHandler::getContractDetails() const {
  std::optional<ContractDetailsModel> result;
  try {
    const auto api = v1SystemApi();
    // The endpoint operation is the license-details call; its answer becomes the contract-details
    // model.
    const auto answer = co_await api.getLicenseDetails();
    if (answer) result = ExtendedApiV1Model::toAppModel(*answer);
  } catch (...) {
    rethrowIApiException(std::current_exception());
  }
  // An empty contract answer is reported as a missing value, whereas getPELMORstate reports an
  // empty answer as not implemented, so callers see different error types for the same situation.
  if (!result) throwMissingValue("getContractDetails");
  co_return std::move(*result);
}

QCoro::Task<PelmorStateModel> ApiSystemHandler::getPELMORstate() const {
  std::optional<PelmorStateModel> result;
  try {
    const auto api = v1SystemApi();
    const auto answer = co_await api.getPELMORState();
    if (answer) result = ExtendedAppModel::toAppModel(*answer);
  } catch (...) {
    rethrowIApiException(std::current_exception());
  }
  if (!result) throwNotImplemented("getPELMORstate");
  co_return std::move(*result);
}

}  // namespace pelmor_connection
