/*
 * Expands WD_V1_MODEL from model_rules.h for SearchDocumentModelPostAddress.
 */
#include "wd_api_v1/model/search_document_model_post_address.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(SearchDocumentModelPostAddress)

}  // namespace wd_api_v1
