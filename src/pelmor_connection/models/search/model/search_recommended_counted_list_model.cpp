/*
 * Expands the app record macro for SearchRecommendedCountedListModel, declared in the matching
 * header.
 */
#include "pelmor_connection/models/search/model/search_recommended_counted_list_model.h"

#include "pelmor_connection/models/app_model_rules.h"

namespace pelmor_connection {

WD_APP_RECORD_DEFINE(SearchRecommendedCountedListModel)

}  // namespace pelmor_connection
