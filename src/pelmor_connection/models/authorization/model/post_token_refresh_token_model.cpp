/*
 * Defines the record operations that the header declares for the refresh request.
 */
#include "pelmor_connection/models/authorization/model/post_token_refresh_token_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(PostTokenRefreshTokenModel)

}  // namespace pelmor_connection
