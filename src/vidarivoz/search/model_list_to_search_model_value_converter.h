#pragma once
// Records of the dashboard lists (search-hit parts or app documents, projects and addresses) to search hits.

#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "pelmor_connection/models/address/model/address_model.h"
#include "pelmor_connection/models/document/model/document_model.h"
#include "pelmor_connection/models/project/model/project_model.h"
#include "pelmor_connection/models/search/submodels/search_model_value.h"

namespace vidarivoz {

class ModelListToSearchModelValueConverter {
 public:
  ModelListToSearchModelValueConverter() = delete;

  // The records a hit can be made of; no other type compiles.
  using Record = std::variant<pelmor_connection::SearchModelServicedObject, pelmor_connection::SearchModelProject,
                              pelmor_connection::SearchModelDocument, pelmor_connection::SearchModelAddress,
                              pelmor_connection::ProjectModel, pelmor_connection::DocumentModel,
                              pelmor_connection::AddressModel>;

  // A hit whose one part is the record (app models through their search form).
  static pelmor_connection::SearchModelValue toSearchModelValue(const Record& record);

  // A new list of hits in the records' order; none for none.
  template <class T>
    requires std::is_constructible_v<Record, const T&>
  static std::optional<std::vector<pelmor_connection::SearchModelValue>> getConvertedList(
      const std::optional<std::vector<T>>& list) {
    if (!list) return std::nullopt;
    return getConvertedList(*list);
  }

  template <class T>
    requires std::is_constructible_v<Record, const T&>
  static std::vector<pelmor_connection::SearchModelValue> getConvertedList(const std::vector<T>& list) {
    std::vector<pelmor_connection::SearchModelValue> values;
    values.reserve(list.size());
    for (const T& record : list) values.push_back(toSearchModelValue(Record(record)));
    return values;
  }
};

}  // namespace vidarivoz
