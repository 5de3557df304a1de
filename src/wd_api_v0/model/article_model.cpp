/*
 * Expands WD_V0_MODEL for ArticleModel using the rules in model_rules.h.
 */
#include "wd_api_v0/model/article_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(ArticleModel)

}  // namespace wd_api_v0
