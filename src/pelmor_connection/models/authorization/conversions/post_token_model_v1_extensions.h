#pragma once
// App token requests to v1 request bodies.

#include "pelmor_connection/models/authorization/model/post_token_password_model.h"
#include "pelmor_connection/models/authorization/model/post_token_refresh_token_model.h"
#include "wd_api_v1/model/credentials_model.h"
#include "wd_api_v1/model/post_token_model.h"

namespace pelmor_connection {

namespace ExtendedAppModel2 {
// The refresh grant: grant type "refreshToken", the refresh token, and the five credential members as empty
// texts (the body always carries all seven).
wd_api_v1::PostTokenModel toV1(const PostTokenRefreshTokenModel& source);
}  // namespace ExtendedAppModel2

namespace ExtendedAppModel3 {
wd_api_v1::CredentialsModel toV1CredentialsModel(const PostTokenPasswordModel& source);
}  // namespace ExtendedAppModel3

}  // namespace pelmor_connection
