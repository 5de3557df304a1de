/*
 * Expands WD_V1_MODEL for PatchDocumentFormModelImage, using the macro from model_rules.h.
 */
#include "wd_api_v1/model/patch_document_form_model_image.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(PatchDocumentFormModelImage)

}  // namespace wd_api_v1
