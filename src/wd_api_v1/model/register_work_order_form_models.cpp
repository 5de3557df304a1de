/*
 * Registers the document form model and its nested types with the registry: editable field values,
 * a single image and the images list, and the print view with its fields, rows and sections.
 */
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/get_document_form_model.h"
#include "wd_api_v1/model/model_registry.h"

namespace wd_api_v1 {

void registerWorkOrderFormModels(TypeRegistry& registry) {
  registry.addModel<GetDocumentFormModel>();
  registry.addModel<GetDocumentFormModelEditableFieldsValues>();
  registry.addModel<GetDocumentFormModelImage>();
  registry.addModel<GetDocumentFormModelImages>();
  registry.addModel<GetDocumentFormModelPrintView>();
  registry.addModel<GetDocumentFormModelPrintViewFields>();
  registry.addModel<GetDocumentFormModelPrintViewRows>();
  registry.addModel<GetDocumentFormModelPrintViewSections>();
}

}  // namespace wd_api_v1
