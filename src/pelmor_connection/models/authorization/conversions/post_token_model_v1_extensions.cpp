/*
 * Turns the app's two token requests into v1 bodies: a refresh request becomes a full token body
 * and a password sign-in becomes a credentials body, both by copying texts out through the
 * records' accessors.
 */
#include "pelmor_connection/models/authorization/conversions/post_token_model_v1_extensions.h"

namespace pelmor_connection {

wd_api_v1::PostTokenModel ExtendedAppModel2::toV1(const PostTokenRefreshTokenModel& source) {
  return wd_api_v1::PostTokenModel{.grantType = wd_api_v1::PostTokenGrantTypeModel::refreshToken,
                                   .clientId = "",
                                   .clientSecret = "",
                                   .license = "",
                                   .user = "",
                                   .pass = "",
                                   .refreshToken = source.refreshToken()};
}

// Copies license, user and pass one to one; pass is the field the app record marks secret.
wd_api_v1::CredentialsModel ExtendedAppModel3::toV1CredentialsModel(const PostTokenPasswordModel& source) {
  return wd_api_v1::CredentialsModel{
      .license = source.license(), .user = source.user(), .pass = source.pass()};
}

}  // namespace pelmor_connection
