/*
 * Adds eleven work-order form model types to the given TypeRegistry, with one addModel call each.
 * They cover the get-form model with its print-view types, the patch-form model with its parts,
 * and HandleEmployeeActionModel.
 */
#include "wd_api_v0/deserialize.h"
#include "wd_api_v0/model/get_document_form_model.h"
#include "wd_api_v0/model/get_document_form_model_editable_fields_values.h"
#include "wd_api_v0/model/get_document_form_model_images.h"
#include "wd_api_v0/model/get_document_form_model_print_view.h"
#include "wd_api_v0/model/get_document_form_model_print_view_field.h"
#include "wd_api_v0/model/get_document_form_model_print_view_row.h"
#include "wd_api_v0/model/get_document_form_model_print_view_section.h"
#include "wd_api_v0/model/handle_employee_action_model.h"
#include "wd_api_v0/model/model_registry.h"
#include "wd_api_v0/model/patch_document_form_model.h"
#include "wd_api_v0/model/patch_document_form_model_editable_fields_values.h"
#include "wd_api_v0/model/patch_document_form_model_images.h"

namespace wd_api_v0 {

void registerWorkOrderFormModels(TypeRegistry& registry) {
  // The get and patch forms each have their own EditableFieldsValues and Images types, so the two
  // sides are added separately, and a change to one form's parts does not touch the other's lines.
  registry.addModel<GetDocumentFormModel>();
  registry.addModel<GetDocumentFormModelEditableFieldsValues>();
  registry.addModel<GetDocumentFormModelImages>();
  registry.addModel<GetDocumentFormModelPrintView>();
  registry.addModel<GetDocumentFormModelPrintViewField>();
  registry.addModel<GetDocumentFormModelPrintViewRow>();
  registry.addModel<GetDocumentFormModelPrintViewSection>();
  registry.addModel<HandleEmployeeActionModel>();
  registry.addModel<PatchDocumentFormModel>();
  registry.addModel<PatchDocumentFormModelEditableFieldsValues>();
  registry.addModel<PatchDocumentFormModelImages>();
}

}  // namespace wd_api_v0
