/*
 * Expands WD_V1_MODEL for PostDocumentPostAddress with the macro from model_rules.h.
 */
#include "wd_api_v1/model/post_document_post_address.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(PostDocumentPostAddress)

}  // namespace wd_api_v1
