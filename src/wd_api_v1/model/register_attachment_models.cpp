/*
 * Registers the attachment list model and the attachment model in a given TypeRegistry.
 */
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/attachment_list_model.h"
#include "wd_api_v1/model/model_registry.h"

namespace wd_api_v1 {

void registerAttachmentModels(TypeRegistry& registry) {
  registry.addModel<AttachmentListModel>();
  registry.addModel<AttachmentModel>();
}

}  // namespace wd_api_v1
