/*
 * Declares the search handler, whose single coroutine turns a company and a list of databases into
 * recommended search results; it answers only under API version v1.
 */
#pragma once

#include <string>
#include <vector>

#include <QCoroTask>

#include "pelmor_connection/models/search/enums/search_recommended_databases_enum.h"
#include "pelmor_connection/models/search/model/search_recommended_counted_list_model.h"
#include "pelmor_connection/src/api_source/resource_handlers/api_handler.h"

namespace pelmor_connection {

class ApiSearchHandler : public ApiHandler {
 public:
  // v1 only.
  QCoro::Task<SearchRecommendedCountedListModel> searchRecommended(
      std::string company, std::vector<SearchRecommendedDatabases> databases) const;
};

}  // namespace pelmor_connection
