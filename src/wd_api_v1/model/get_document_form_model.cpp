/*
 * Expands WD_V1_MODEL for GetDocumentFormModel, the type declared in the included header.
 */
#include "wd_api_v1/model/get_document_form_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(GetDocumentFormModel)

}  // namespace wd_api_v1
