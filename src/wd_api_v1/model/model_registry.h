/*
 * Declares the entry point that registers all v1 models, plus one registration function per model
 * group, each taking the registry by reference.
 */
#pragma once
// Registration of the v1 models with the type-name switch, one function per model group.

namespace wd_api_v1 {

// A forward declaration is enough because each function below takes the registry only by
// reference.
class TypeRegistry;

// Fans out to each group function listed below. A new group needs both a declaration here and a
// call inside registerAllModels.
void registerAllModels(TypeRegistry& registry);

void registerAuthModels(TypeRegistry& registry);
void registerServerModels(TypeRegistry& registry);
void registerTimeTrackingModels(TypeRegistry& registry);
void registerCompanyModels(TypeRegistry& registry);
void registerAddressModels(TypeRegistry& registry);
void registerDocumentModels(TypeRegistry& registry);
void registerProjectModels(TypeRegistry& registry);
void registerDocumentWriteModels(TypeRegistry& registry);
void registerWorkOrderFormModels(TypeRegistry& registry);
void registerPrintoutModels(TypeRegistry& registry);
void registerItemModels(TypeRegistry& registry);
void registerAttachmentModels(TypeRegistry& registry);
void registerDocumentsSettingsModels(TypeRegistry& registry);
void registerServicedObjectModels(TypeRegistry& registry);
void registerServiceSettingsModels(TypeRegistry& registry);
void registerSearchModels(TypeRegistry& registry);
void registerCalendarModels(TypeRegistry& registry);

}  // namespace wd_api_v1
