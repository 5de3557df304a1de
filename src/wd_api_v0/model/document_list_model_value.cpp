/*
 * Expands WD_V0_MODEL from model_rules.h for DocumentListModelValue in this translation unit.
 */
#include "wd_api_v0/model/document_list_model_value.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(DocumentListModelValue)

}  // namespace wd_api_v0
