/*
 * Registers the project list model, the project model and the project's post and delivery address
 * types with the given type registry.
 */
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/model_registry.h"
#include "wd_api_v1/model/project_list_model.h"
#include "wd_api_v1/model/project_model.h"

namespace wd_api_v1 {

void registerProjectModels(TypeRegistry& registry) {
  registry.addModel<ProjectListModel>();
  registry.addModel<ProjectModel>();
  registry.addModel<ProjectModelPostAddress>();
  registry.addModel<ProjectModelDeliveryAddress>();
}

}  // namespace wd_api_v1
