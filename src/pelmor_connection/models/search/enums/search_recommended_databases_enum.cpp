/*
 * Gives the wire text of a recommended-search kind, either singly or for a list with repeats
 * dropped.
 */
#include "pelmor_connection/models/search/enums/search_recommended_databases_enum.h"

#include <algorithm>

namespace pelmor_connection {

std::string SearchRecommendedDatabasesConverter::getString(SearchRecommendedDatabases database) {
  return std::string(foundation::model::wireValue(database));
}

std::vector<std::string> SearchRecommendedDatabasesConverter::getStringsSet(
    const std::vector<SearchRecommendedDatabases>& databases) {
  std::vector<std::string> texts;
  for (auto it = databases.begin(); it != databases.end(); ++it) {
    // Skips a value already met earlier, keeping first positions: {project, address, project}
    // yields project's text and then address's.
    if (std::find(databases.begin(), it, *it) != it) continue;
    texts.push_back(getString(*it));
  }
  return texts;
}

}  // namespace pelmor_connection
