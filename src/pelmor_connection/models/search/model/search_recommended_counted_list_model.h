/*
 * Holds a recommended search answer: a required list of SearchModel results and a required 64-bit
 * count, both set once from Fields and read by const reference.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/search/model/search_model.h"

namespace pelmor_connection {

// The answer of a recommended search: its results without a total count.
class SearchRecommendedCountedListModel {
 public:
  struct Fields {
    foundation::Required<std::vector<SearchModel>> recommendationResults;
    // count is carried as its own value and is not derived from the list's size.
    foundation::Required<int64_t> count;

    static constexpr std::string_view className = "SearchRecommendedCountedListModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      // Both entries are required; the accessors dereference the Required wrappers directly, with
      // no empty check of their own.
      return std::tuple{fm::required("recommendationResults", &Fields::recommendationResults),
                        fm::required("count", &Fields::count)};
    }
  };

  explicit SearchRecommendedCountedListModel(Fields fields) : _fields(std::move(fields)) {}

  const std::vector<SearchModel>& recommendationResults() const { return *_fields.recommendationResults; }
  const int64_t& count() const { return *_fields.count; }

  WD_APP_RECORD_OPERATIONS(SearchRecommendedCountedListModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
