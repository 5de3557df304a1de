#include "wd_api_v1/model/model_registry.h"

#include "wd_api_v1/deserialize.h"

namespace wd_api_v1 {

void registerAllModels(TypeRegistry& registry) {
  registerAuthModels(registry);
  registerServerModels(registry);
  registerTimeTrackingModels(registry);
  registerCompanyModels(registry);
  registerAddressModels(registry);
  registerDocumentModels(registry);
  registerProjectModels(registry);
  registerSearchModels(registry);
  registerCalendarModels(registry);
}

}  // namespace wd_api_v1
