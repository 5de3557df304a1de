/*
 * Registers the document read models in a TypeRegistry, including the nested address, fitter and
 * form-patch types that each main model uses.
 */
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/document_list_model.h"
#include "wd_api_v1/model/document_model.h"
#include "wd_api_v1/model/handle_employee_action_model.h"
#include "wd_api_v1/model/model_registry.h"
#include "wd_api_v1/model/patch_document_form_model.h"

namespace wd_api_v1 {

// Eleven addModel calls and no enums. Nested types such as DocumentPostAddress and
// FittersModelFitter are registered next to their outer models.
void registerDocumentModels(TypeRegistry& registry) {
  registry.addModel<DocumentListModel>();
  registry.addModel<DocumentModel>();
  registry.addModel<DocumentPostAddress>();
  registry.addModel<DocumentDeliveryAddress>();
  registry.addModel<FittersModel>();
  registry.addModel<FittersModelFitter>();
  registry.addModel<HandleEmployeeActionModel>();
  registry.addModel<PatchDocumentFormModel>();
  registry.addModel<PatchDocumentFormModelEditableFieldsValues>();
  registry.addModel<PatchDocumentFormModelImages>();
  registry.addModel<PatchDocumentFormModelImage>();
}

}  // namespace wd_api_v1
