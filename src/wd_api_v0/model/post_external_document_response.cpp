/*
 * Expands the WD_V0_MODEL rules from model_rules.h for PostExternalDocumentResponse.
 */
#include "wd_api_v0/model/post_external_document_response.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(PostExternalDocumentResponse)

}  // namespace wd_api_v0
