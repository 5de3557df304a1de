/*
 * Expands WD_V1_MODEL for PostServiceDocumentModel with the macro from model_rules.h.
 */
#include "wd_api_v1/model/post_service_document_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(PostServiceDocumentModel)

}  // namespace wd_api_v1
