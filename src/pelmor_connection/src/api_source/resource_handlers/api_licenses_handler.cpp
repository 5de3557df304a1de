/*
 * Fetches server information for a license text through the v1 licenses endpoint on the plain
 * client, whatever API version is in use, and converts it to the app model; an empty answer fails
 * as not implemented.
 */
#include "pelmor_connection/src/api_source/resource_handlers/api_licenses_handler.h"

#include <optional>

#include "pelmor_connection/models/licenses/conversions/server_info_model_v1_extensions.h"

namespace pelmor_connection {

QCoro::Task<ServerInfoModel> ApiLicensesHandler::getServerInfo(std::string license) const {
  std::optional<ServerInfoModel> result;
  try {
    const auto api = v1LicenseApi();
    const auto answer = co_await api.getServerInfo(license);
    if (answer) result = ExtendedAppModel::toAppModel(*answer);
  } catch (...) {
    rethrowIApiException(std::current_exception());
  }
  if (!result) throwNotImplemented("getServerInfo");
  co_return std::move(*result);
}

}  // namespace pelmor_connection
