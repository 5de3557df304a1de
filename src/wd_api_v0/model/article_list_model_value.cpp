/*
 * Expands WD_V0_MODEL for ArticleListModelValue using the rules in model_rules.h.
 */
#include "wd_api_v0/model/article_list_model_value.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(ArticleListModelValue)

}  // namespace wd_api_v0
