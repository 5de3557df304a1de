/*
 * Expands the shared WD_V1_MODEL rules for GetDocumentFormModelImage from its header.
 */
#include "wd_api_v1/model/get_document_form_model_image.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(GetDocumentFormModelImage)

}  // namespace wd_api_v1
