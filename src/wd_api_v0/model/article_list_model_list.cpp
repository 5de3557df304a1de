/*
 * Expands WD_V0_MODEL for ArticleListModelList using the rules in model_rules.h.
 */
#include "wd_api_v0/model/article_list_model_list.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(ArticleListModelList)

}  // namespace wd_api_v0
