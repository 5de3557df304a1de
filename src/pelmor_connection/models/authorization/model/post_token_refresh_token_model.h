/*
 * Wraps one required refresh token, marked secret, as the input that ExtendedAppModel2::toV1 turns
 * into a refresh-grant body.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"

namespace pelmor_connection {

// A request for new tokens.
class PostTokenRefreshTokenModel {
 public:
  struct Fields {
    foundation::Required<std::string> refreshToken;

    static constexpr std::string_view className = "PostTokenRefreshTokenModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::required("refreshToken", &Fields::refreshToken).redacted()};
    }
  };

  explicit PostTokenRefreshTokenModel(Fields fields) : _fields(std::move(fields)) {}

  // Dereferences the Required field; with no copyWith or fromJson declared, the token is fixed at
  // construction.
  const std::string& refreshToken() const { return *_fields.refreshToken; }

  WD_APP_RECORD_OPERATIONS(PostTokenRefreshTokenModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
