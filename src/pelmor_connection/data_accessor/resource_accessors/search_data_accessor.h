/*
 * Runs recommended searches against the server only, through the search API handler.
 */
#pragma once

#include <QCoroTask>
#include <string>
#include <utility>
#include <vector>

#include "pelmor_connection/data_accessor/data_accessor.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_search_handler.h"
#include "pelmor_connection/src/local_database_source/local_database_handlers/local_database_handler.h"

namespace pelmor_connection {

class SearchDataAccessor : public DataAccessor<LocalDatabaseNotUsedHandler, ApiSearchHandler> {
 public:
  QCoro::Task<SearchRecommendedCountedListModel> searchRecommended(
      std::string company, std::vector<SearchRecommendedDatabases> databases) const {
    // The company and the database list are moved into the API handler, and nothing here checks
    // them, so an empty list goes on as it is.
    return apiHandler.searchRecommended(std::move(company), std::move(databases));
  }
};

}  // namespace pelmor_connection
