/*
 * Defines the v0 logging category and builds the client on the build's v0 base URL.
 */
#include "wd_api_v0/api_client.h"

#include "foundation/build_settings.h"
#include "wd_api_v0/api_logging.h"

Q_LOGGING_CATEGORY(lcApiV0, "wd.api.v0")

namespace wd_api_v0 {

ApiClient::ApiClient() : ApiClientOf(foundation::buildSettings::apiV0BaseUrl, &lcApiV0) {}

}  // namespace wd_api_v0
