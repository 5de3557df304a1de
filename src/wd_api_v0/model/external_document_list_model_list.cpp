/*
 * Expands WD_V0_MODEL from model_rules.h for ExternalDocumentListModelList in this translation
 * unit.
 */
#include "wd_api_v0/model/external_document_list_model_list.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(ExternalDocumentListModelList)

}  // namespace wd_api_v0
