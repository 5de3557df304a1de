/*
 * Converts a v1 recommended search answer into the app model. count is copied as given, and each
 * recommendation entry goes through ExtendedSearchModelResultV1, so the list keeps source order
 * and length.
 */
#include "pelmor_connection/models/search/model/search_recommended_counted_list_model_v1_extensions.h"

#include "pelmor_connection/models/search/model/search_model_v1_extensions.h"

namespace pelmor_connection {

SearchRecommendedCountedListModel ExtendedSearchRecommendedResultCountedListModelV1::toAppModel(
    const wd_api_v1::RecommendedSearchModel& source) {
  return SearchRecommendedCountedListModel(
      {.recommendationResults = getSearchRecommendedResultsList(source), .count = source.count});
}

std::vector<SearchModel> ExtendedSearchRecommendedResultCountedListModelV1::getSearchRecommendedResultsList(
    const wd_api_v1::RecommendedSearchModel& source) {
  std::vector<SearchModel> results;
  // reserve matches the source size since every entry yields exactly one result.
  results.reserve(source.recommendationResults.size());
  for (const auto& entry : source.recommendationResults) {
    results.push_back(ExtendedSearchModelResultV1::toAppModel(entry));
  }
  return results;
}

}  // namespace pelmor_connection
