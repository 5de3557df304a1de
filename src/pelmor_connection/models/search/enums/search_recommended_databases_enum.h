#pragma once

#include <string>
#include <vector>

#include "foundation/model_fields.h"

namespace pelmor_connection {

// The kinds of record that the recommended search can be asked for.
enum class SearchRecommendedDatabases { address, document, project, servicedObject };

constexpr auto enumTable(SearchRecommendedDatabases) {
  using E = SearchRecommendedDatabases;
  return foundation::model::EnumTable<E, 4>{"SearchRecommendedDatabases",
                                            {{{E::address, "address"},
                                              {E::document, "document"},
                                              {E::project, "project"},
                                              {E::servicedObject, "servicedObject"}}}};
}

// Texts of the recommended-search kinds; the same for both API versions.
class SearchRecommendedDatabasesConverter {
 public:
  SearchRecommendedDatabasesConverter() = delete;

  static std::string getString(SearchRecommendedDatabases database);
  // The texts of the values in their order; a value already given is not repeated.
  static std::vector<std::string> getStringsSet(const std::vector<SearchRecommendedDatabases>& databases);
};

}  // namespace pelmor_connection
