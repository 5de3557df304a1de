/*
 * Registers the service settings model and both of its info-names types, the single set and its
 * indexed wrapper.
 */
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/model_registry.h"
#include "wd_api_v1/model/service_settings_model.h"

namespace wd_api_v1 {

void registerServiceSettingsModels(TypeRegistry& registry) {
  registry.addModel<ServiceSettingsModel>();
  registry.addModel<ServiceSettingsModelInfoNamesSet>();
  registry.addModel<ServiceSettingsModelInfoNamesSets>();
}

}  // namespace wd_api_v1
