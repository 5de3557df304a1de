/*
 * Expands WD_V0_MODEL from model_rules.h for ExternalDocumentsModel in this translation unit.
 */
#include "wd_api_v0/model/external_documents_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(ExternalDocumentsModel)

}  // namespace wd_api_v0
