/*
 * Holds the tokens that a sign-in or refresh returns: two secret texts, a lifetime number, the
 * scope list, a registration flag and one optional setting. ExtendedAppModelV1::toAppModel fills
 * it from a v1 answer; with no fromJson or copyWith declared, the set is fixed once built.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/authorization/submodels/scope_model.h"

namespace pelmor_connection {

// The token set that the token endpoint returns.
class TokensModel {
 public:
  struct Fields {
    foundation::Required<std::string> accessToken;
    foundation::Required<std::string> refreshToken;
    foundation::Required<int64_t> expiresIn;
    // Required, so never null; a v1 answer without scopes reaches here as an empty list, not a
    // missing one.
    foundation::Required<std::vector<ScopeModel>> scopes;
    foundation::Required<bool> isDeviceRegistered;
    // The only optional field: null when not given, which is how the v1 conversion leaves it.
    std::optional<bool> additionalAddressSetting;

    static constexpr std::string_view className = "TokensModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::required("accessToken", &Fields::accessToken).redacted(),
                        fm::required("refreshToken", &Fields::refreshToken).redacted(),
                        fm::required("expiresIn", &Fields::expiresIn),
                        fm::required("scopes", &Fields::scopes),
                        fm::required("isDeviceRegistered", &Fields::isDeviceRegistered),
                        fm::optional("additionalAddressSetting", &Fields::additionalAddressSetting)};
    }
  };

  explicit TokensModel(Fields fields) : _fields(std::move(fields)) {}

  // Required fields are read through *, the optional one as it is; each reference stays valid as
  // long as the record lives.
  const std::string& accessToken() const { return *_fields.accessToken; }
  const std::string& refreshToken() const { return *_fields.refreshToken; }
  const int64_t& expiresIn() const { return *_fields.expiresIn; }
  const std::vector<ScopeModel>& scopes() const { return *_fields.scopes; }
  const bool& isDeviceRegistered() const { return *_fields.isDeviceRegistered; }
  const std::optional<bool>& additionalAddressSetting() const { return _fields.additionalAddressSetting; }

  WD_APP_RECORD_OPERATIONS(TokensModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
