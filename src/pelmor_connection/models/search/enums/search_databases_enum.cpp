/*
 * Turns a search kind into the database text of the API version in use: v1 takes foundation's wire
 * value, and every other version looks the kind up in a fixed v0 table.
 */
#include "pelmor_connection/models/search/enums/search_databases_enum.h"

#include <map>

#include "foundation/errors.h"

namespace pelmor_connection {

namespace {

const std::map<SearchDatabases, std::string>& searchDatabasesV0Texts() {
  using E = SearchDatabases;
  // Built once on first use; covers all six kinds.
  static const std::map<E, std::string> texts{{E::address, "ADDRESS"}, {E::document, "DOCUMENT"},
                                              {E::project, "PROJECT"}, {E::servicedObject, "SERVICE"},
                                              {E::article, "ARTICLE"}, {E::employee, "EMPLOYEE"}};
  return texts;
}

}  // namespace

std::string SearchDatabasesConverter::getString(SearchDatabases database, const IApiVersionProvider& client) {
  return getString(database, client.apiVersion());
}

std::string SearchDatabasesConverter::getString(SearchDatabases database, ApiVersion version) {
  if (version == ApiVersion::v1) return std::string(foundation::model::wireValue(database));
  const auto& texts = searchDatabasesV0Texts();
  auto it = texts.find(database);
  // Reached only for a value outside the enum, such as static_cast<SearchDatabases>(9), which
  // gives "not a SearchDatabases: 9".
  if (it == texts.end()) {
    throw foundation::ArgumentError("not a SearchDatabases: " + std::to_string(static_cast<int>(database)));
  }
  return it->second;
}

}  // namespace pelmor_connection
