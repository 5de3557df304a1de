#pragma once

#include <string>

#include "foundation/model_fields.h"
#include "pelmor_connection/api_client/api_version_provider.h"

namespace pelmor_connection {

// The kinds of record that search results and scopes know.
enum class SearchDatabases { address, document, project, servicedObject, article, employee };

constexpr auto enumTable(SearchDatabases) {
  using E = SearchDatabases;
  return foundation::model::EnumTable<E, 6>{"SearchDatabases",
                                            {{{E::address, "address"},
                                              {E::document, "document"},
                                              {E::project, "project"},
                                              {E::servicedObject, "servicedObject"},
                                              {E::article, "article"},
                                              {E::employee, "employee"}}}};
}

// Database texts of the search kinds: v1 sends the names, v0 the upper-case names except "SERVICE" for
// serviced objects.
class SearchDatabasesConverter {
 public:
  SearchDatabasesConverter() = delete;

  // The text for the version the client speaks now, read at each call.
  static std::string getString(SearchDatabases database, const IApiVersionProvider& client);
  static std::string getString(SearchDatabases database, ApiVersion version);
};

}  // namespace pelmor_connection
