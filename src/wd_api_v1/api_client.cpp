/*
 * Builds the v1 client on the build's v1 base URL and logs under "wd.api.v1".
 */
#include "wd_api_v1/api_client.h"

#include "foundation/build_settings.h"
#include "wd_api_v1/api_logging.h"

Q_LOGGING_CATEGORY(lcApiV1, "wd.api.v1")

namespace wd_api_v1 {

ApiClient::ApiClient() : ApiClientOf(foundation::buildSettings::apiV1BaseUrl, &lcApiV1) {}

}  // namespace wd_api_v1
