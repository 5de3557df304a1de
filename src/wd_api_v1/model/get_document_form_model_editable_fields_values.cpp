/*
 * Expands WD_V1_MODEL for GetDocumentFormModelEditableFieldsValues, declared in the included
 * header.
 */
#include "wd_api_v1/model/get_document_form_model_editable_fields_values.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(GetDocumentFormModelEditableFieldsValues)

}  // namespace wd_api_v1
