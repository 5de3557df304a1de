/*
 * Turns a search hit into the row model the lists show by going through SearchResult::fromValue
 * and converting the hit's database into its text for an API version. The one-argument form reads
 * that version from the registered SorvaneApiClient.
 */
#include "vidarivoz/search/display_search_result.h"

#include "foundation/service_locator.h"
#include "pelmor_connection/api_client/sorvane_api_client.h"
#include "vidarivoz/search/search_result.h"

namespace vidarivoz {

SearchDisplayModel DisplaySearchResult::getDisplayModelFromSearchResult(
    const pelmor_connection::SearchModelValue& value) {
  return getDisplayModelFromSearchResult(value, currentApiVersion());
}

SearchDisplayModel DisplaySearchResult::getDisplayModelFromSearchResult(
    const pelmor_connection::SearchModelValue& value, pelmor_connection::ApiVersion version) {
  const std::unique_ptr<SearchResult> result = SearchResult::fromValue(value);
  // A value SearchResult cannot read gives a default-constructed model rather than an error.
  if (!result) return SearchDisplayModel{};
  return SearchDisplayModel{
      .key = result->key().value_or(""),
      .database = pelmor_connection::SearchDatabasesConverter::getString(result->database(), version),
      .recordType = result->recordType().value_or(""),
      .date = result->date(),
      .line1 = result->line1(),
      .line2 = result->line2(),
      .line3 = result->line3(),
  };
}

pelmor_connection::ApiVersion DisplaySearchResult::currentApiVersion() {
  return foundation::ServiceLocator::instance().get<pelmor_connection::SorvaneApiClient>()->apiVersion();
}

}  // namespace vidarivoz
