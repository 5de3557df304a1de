/*
 * Fills one TypeRegistry by calling, in sequence, each of the seven group registration functions
 * declared in model_registry.h. The registry is passed by reference, so every group adds to the
 * same instance.
 */
#include "wd_api_v0/model/model_registry.h"

#include "wd_api_v0/deserialize.h"

namespace wd_api_v0 {

void registerAllModels(TypeRegistry& registry) {
  registerDocumentModels(registry);
  registerFirmEmployeeAndAuthorizationModels(registry);
  registerAddressAndProjectModels(registry);
  registerWorkOrderFormModels(registry);
  registerArticleReportAndConfigurationModels(registry);
  registerServicedObjectModels(registry);
  registerSearchModels(registry);
}

}  // namespace wd_api_v0
