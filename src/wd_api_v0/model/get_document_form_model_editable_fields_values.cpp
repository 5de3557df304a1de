/*
 * Expands WD_V0_MODEL from model_rules.h for GetDocumentFormModelEditableFieldsValues in this
 * translation unit.
 */
#include "wd_api_v0/model/get_document_form_model_editable_fields_values.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(GetDocumentFormModelEditableFieldsValues)

}  // namespace wd_api_v0
