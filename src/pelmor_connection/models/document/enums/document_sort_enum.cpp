/*
 * Turns a list of DocumentSort values into the sort texts of the v0 or v1 API. The per-version
 * maps come from FieldConverter<DocumentSort>. getStringSet picks a map by version, skips values
 * already seen, and throws ArgumentError for a value the map lacks.
 */
#include "pelmor_connection/models/document/enums/document_sort_enum.h"

#include <algorithm>

#include "foundation/errors.h"

namespace pelmor_connection {

const std::map<DocumentSort, std::string_view>& DocumentSortConverter::_apiV1stringsMap() {
  return FieldConverter<DocumentSort>::_apiV1StringsMap();
}

const std::map<DocumentSort, std::string_view>& DocumentSortConverter::_apiV0stringsMap() {
  return FieldConverter<DocumentSort>::_apiV0StringsMap();
}

std::vector<std::string> DocumentSortConverter::getStringSet(const std::vector<DocumentSort>& sorts,
                                                             const IApiVersionProvider& client) {
  return getStringSet(sorts, client.apiVersion());
}

std::vector<std::string> DocumentSortConverter::getStringSet(const std::vector<DocumentSort>& sorts,
                                                             ApiVersion version) {
  // Any version other than v0 gets the v1 texts.
  const auto& texts = version == ApiVersion::v0 ? _apiV0stringsMap() : _apiV1stringsMap();
  std::vector<std::string> set;
  for (auto it = sorts.begin(); it != sorts.end(); ++it) {
    // Searches only the part already walked, so the first occurrence wins: [dateDsc, keyAsc,
    // dateDsc] gives ["date.desc", "key.asc"].
    if (std::find(sorts.begin(), it, *it) != it) continue;
    auto text = texts.find(*it);
    if (text == texts.end()) {
      // The message carries the enum's integer value.
      throw foundation::ArgumentError("not a DocumentSort: " + std::to_string(static_cast<int>(*it)));
    }
    set.emplace_back(text->second);
  }
  return set;
}

}  // namespace pelmor_connection
