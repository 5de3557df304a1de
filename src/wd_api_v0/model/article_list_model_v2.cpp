/*
 * Expands WD_V0_MODEL for ArticleListModelV2 using the rules in model_rules.h.
 */
#include "wd_api_v0/model/article_list_model_v2.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(ArticleListModelV2)

}  // namespace wd_api_v0
