/*
 * Expands WD_V1_MODEL for PostDocumentResponseModel with the macro from model_rules.h.
 */
#include "wd_api_v1/model/post_document_response_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(PostDocumentResponseModel)

}  // namespace wd_api_v1
