/*
 * Registers the document settings model and its folder and register types in a given TypeRegistry.
 */
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/documents_settings_model.h"
#include "wd_api_v1/model/model_registry.h"

namespace wd_api_v1 {

// Five addModel calls, with no enums.
void registerDocumentsSettingsModels(TypeRegistry& registry) {
  registry.addModel<DocumentsSettingsModel>();
  registry.addModel<DocumentsSettingsModelFolder>();
  registry.addModel<DocumentsSettingsModelFolderRegister>();
  registry.addModel<DocumentsSettingsModelFolderRegisters>();
  registry.addModel<DocumentsSettingsModelFolders>();
}

}  // namespace wd_api_v1
