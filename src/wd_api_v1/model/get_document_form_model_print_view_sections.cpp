/*
 * Expands the shared WD_V1_MODEL rules for GetDocumentFormModelPrintViewSections from its header.
 */
#include "wd_api_v1/model/get_document_form_model_print_view_sections.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(GetDocumentFormModelPrintViewSections)

}  // namespace wd_api_v1
