/*
 * Expands WD_V0_MODEL from model_rules.h for GetDocumentFormModelPrintViewField in this source
 * file.
 */
#include "wd_api_v0/model/get_document_form_model_print_view_field.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(GetDocumentFormModelPrintViewField)

}  // namespace wd_api_v0
