/*
 * Expands WD_V0_MODEL from model_rules.h for PatchDocumentFormModel in this source file.
 */
#include "wd_api_v0/model/patch_document_form_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(PatchDocumentFormModel)

}  // namespace wd_api_v0
