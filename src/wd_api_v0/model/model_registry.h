#pragma once
// Registration of the v0 models with the type-name switch, one function per model group.

namespace wd_api_v0 {

class TypeRegistry;

void registerAllModels(TypeRegistry& registry);

void registerDocumentModels(TypeRegistry& registry);
void registerFirmEmployeeAndAuthorizationModels(TypeRegistry& registry);
void registerAddressAndProjectModels(TypeRegistry& registry);
void registerWorkOrderFormModels(TypeRegistry& registry);
void registerArticleReportAndConfigurationModels(TypeRegistry& registry);
void registerServicedObjectModels(TypeRegistry& registry);
void registerSearchModels(TypeRegistry& registry);

}  // namespace wd_api_v0
