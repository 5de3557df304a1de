/*
 * Expands WD_V0_MODEL for ArticleListModel using the rules in model_rules.h.
 */
#include "wd_api_v0/model/article_list_model.h"

#include "wd_api_v0/model_rules.h"

namespace wd_api_v0 {

WD_V0_MODEL(ArticleListModel)

}  // namespace wd_api_v0
