/*
 * Rebuilds a v1 token answer as the app's token set, copying the scopes one by one and reducing
 * the status to a registered flag.
 */
#include "pelmor_connection/models/authorization/conversions/tokens_model_v1_extensions.h"

#include <vector>

namespace pelmor_connection {

TokensModel ExtendedAppModelV1::toAppModel(const wd_api_v1::TokensModel& source) {
  std::vector<ScopeModel> scopes;
  if (source.scopes) {
    scopes.reserve(source.scopes->list.size());
    for (const auto& scope : source.scopes->list) {
      scopes.push_back(ScopeModel({.value = scope.value, .authorized = scope.authorized}));
    }
  }
  // additionalAddressSetting is not named, so it stays null in every converted token set.
  return TokensModel(
      {.accessToken = source.accessToken,
       .refreshToken = source.refreshToken,
       .expiresIn = source.expiresIn,
       .scopes = std::move(scopes),
       .isDeviceRegistered = source.status == wd_api_v1::TokensModelStatusEnum::deviceRegistered});
}

}  // namespace pelmor_connection
