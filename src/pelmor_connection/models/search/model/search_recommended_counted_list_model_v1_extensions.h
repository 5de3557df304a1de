#pragma once
// v1 recommended-search answers to app search results.

#include <vector>

#include "pelmor_connection/models/search/model/search_recommended_counted_list_model.h"
#include "wd_api_v1/model/recommended_search_model.h"

namespace pelmor_connection {

namespace ExtendedSearchRecommendedResultCountedListModelV1 {
SearchRecommendedCountedListModel toAppModel(const wd_api_v1::RecommendedSearchModel& source);
// One result per entry, in order; an entry without a value gives a result with a null value.
std::vector<SearchModel> getSearchRecommendedResultsList(const wd_api_v1::RecommendedSearchModel& source);
}  // namespace ExtendedSearchRecommendedResultCountedListModelV1

}  // namespace pelmor_connection
