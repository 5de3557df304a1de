/*
 * Registers the server-side response types with the registry: configurations with fields and
 * sections, license details with modules, news, PelmorStateModel, PelmorVersionModel, and server
 * info with its supported APIs.
 */
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/configurations_model.h"
#include "wd_api_v1/model/license_details_model.h"
#include "wd_api_v1/model/model_registry.h"
#include "wd_api_v1/model/news_model.h"
#include "wd_api_v1/model/pelmor_state_model.h"
#include "wd_api_v1/model/pelmor_version_model.h"
#include "wd_api_v1/model/server_info_model.h"

namespace wd_api_v1 {

// Each type gets one addModel call; nested types are listed right after their parent.
void registerServerModels(TypeRegistry& registry) {
  registry.addModel<ConfigurationsModel>();
  registry.addModel<ConfigurationsModelFields>();
  registry.addModel<ConfigurationsModelSections>();
  registry.addModel<LicenseDetailsModel>();
  registry.addModel<LicenseDetailsModelModules>();
  registry.addModel<NewsModel>();
  registry.addModel<PelmorStateModel>();
  registry.addModel<PelmorVersionModel>();
  registry.addModel<ServerInfoModel>();
  registry.addModel<ServerInfoModelSupportedApis>();
}

}  // namespace wd_api_v1
