/*
 * Runs a recommended search for one company over the chosen databases through the v1 search
 * endpoint and converts the answer to the app counted-list model. Under any other version nothing
 * is requested, and the call fails as not implemented, just as it does for an empty answer.
 */
#include "pelmor_connection/src/api_source/resource_handlers/api_search_handler.h"

#include <optional>

#include "pelmor_connection/models/search/model/search_recommended_counted_list_model_v1_extensions.h"

namespace pelmor_connection {

QCoro::Task<SearchRecommendedCountedListModel> ApiSearchHandler::searchRecommended(
    std::string company, std::vector<SearchRecommendedDatabases> databases) const {
  const ApiVersion version = apiVersion();
  std::optional<SearchRecommendedCountedListModel> result;
  try {
    if (version == ApiVersion::v1) {
      const auto api = v1SearchApi();
      const auto answer =
          co_await api.searchRecommended(company, SearchRecommendedDatabasesConverter::getStringsSet(databases));
      if (answer) result = ExtendedSearchRecommendedResultCountedListModelV1::toAppModel(*answer);
    }
  } catch (...) {
    rethrowIApiException(std::current_exception());
  }
  if (!result) throwNotImplemented("searchRecommended");
  co_return std::move(*result);
}

}  // namespace pelmor_connection
