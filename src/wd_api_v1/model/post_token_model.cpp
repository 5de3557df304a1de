/*
 * Expands the WD_V1_MODEL macro for PostTokenModel in the wd_api_v1 namespace.
 */
#include "wd_api_v1/model/post_token_model.h"

#include "wd_api_v1/model_rules.h"

namespace wd_api_v1 {

WD_V1_MODEL(PostTokenModel)

}  // namespace wd_api_v1
