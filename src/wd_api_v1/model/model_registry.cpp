/*
 * Runs every model group's registration against one shared registry, so a caller makes all v1
 * models known with a single call.
 */
#include "wd_api_v1/model/model_registry.h"

#include "wd_api_v1/deserialize.h"

namespace wd_api_v1 {

// Calls the groups in the listed order. A group that is declared in the header but left out here
// is never reached from this entry point.
void registerAllModels(TypeRegistry& registry) {
  registerAuthModels(registry);
  registerServerModels(registry);
  registerTimeTrackingModels(registry);
  registerCompanyModels(registry);
  registerAddressModels(registry);
  registerDocumentModels(registry);
  registerProjectModels(registry);
  registerDocumentWriteModels(registry);
  registerWorkOrderFormModels(registry);
  registerPrintoutModels(registry);
  registerItemModels(registry);
  registerAttachmentModels(registry);
  registerDocumentsSettingsModels(registry);
  registerServicedObjectModels(registry);
  registerServiceSettingsModels(registry);
  registerSearchModels(registry);
  registerCalendarModels(registry);
}

}  // namespace wd_api_v1
