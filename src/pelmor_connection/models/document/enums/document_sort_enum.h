#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pelmor_connection/api_client/api_version_provider.h"
#include "pelmor_connection/models/field_converter.h"

namespace pelmor_connection {

// The orders of a document list: ascending and descending for each of eight sort keys.
enum class DocumentSort {
  keyAsc,
  keyDsc,
  dateAsc,
  dateDsc,
  projectAsc,
  projectDsc,
  addressNameAsc,
  addressNameDsc,
  editorAsc,
  editorDsc,
  keywordAsc,
  keywordDsc,
  serviceDateTimeAsc,
  serviceDateTimeDsc,
  lastChangeDateTimeAsc,
  lastChangeDateTimeDsc
};

// clang-format off
constexpr auto fieldEnumTable(DocumentSort) {
  using S = DocumentSort;
  return FieldEnumTable<S, 16>{"DocumentSort", std::nullopt,
                               {.paths = false, .v1Names = true, .v0Names = true}, {{
      // value, name, v1 text, v0 text
      {S::keyAsc, "keyAsc", "key.asc", "key.asc"},
      {S::keyDsc, "keyDsc", "key.desc", "key.desc"},
      {S::dateAsc, "dateAsc", "date.asc", "date.asc"},
      {S::dateDsc, "dateDsc", "date.desc", "date.desc"},
      {S::projectAsc, "projectAsc", "project.asc", "project.asc"},
      {S::projectDsc, "projectDsc", "project.desc", "project.desc"},
      {S::addressNameAsc, "addressNameAsc", "postAddress.addressKey.asc", "addressName.asc"},
      {S::addressNameDsc, "addressNameDsc", "postAddress.addressKey.desc", "addressName.desc"},
      {S::editorAsc, "editorAsc", "editor.asc", "editor.asc"},
      {S::editorDsc, "editorDsc", "editor.desc", "editor.desc"},
      {S::keywordAsc, "keywordAsc", "keyword.asc", "keyword.asc"},
      {S::keywordDsc, "keywordDsc", "keyword.desc", "keyword.desc"},
      {S::serviceDateTimeAsc, "serviceDateTimeAsc", "serviceDateTime.asc", "serviceDateTime.asc"},
      {S::serviceDateTimeDsc, "serviceDateTimeDsc", "serviceDateTime.desc", "serviceDateTime.desc"},
      {S::lastChangeDateTimeAsc, "lastChangeDateTimeAsc", "lastChangeDateTime.asc", "lastChangeDate.asc"},
      {S::lastChangeDateTimeDsc, "lastChangeDateTimeDsc", "lastChangeDateTime.desc", "lastChangeDate.desc"},
  }}};
}
// clang-format on
constexpr auto enumTable(DocumentSort sort) { return fieldEnumNames(sort); }

// The sort texts of each version: the sort key's field path, ".", and "asc" or "desc".
class DocumentSortConverter {
 public:
  DocumentSortConverter() = delete;

  static const std::map<DocumentSort, std::string_view>& _apiV1stringsMap();
  static const std::map<DocumentSort, std::string_view>& _apiV0stringsMap();

  // The texts of the sorts, in their order, from the table of the version in use (read at this call); a
  // sort given twice gives its text once.
  static std::vector<std::string> getStringSet(const std::vector<DocumentSort>& sorts,
                                               const IApiVersionProvider& client);
  static std::vector<std::string> getStringSet(const std::vector<DocumentSort>& sorts, ApiVersion version);
};

}  // namespace pelmor_connection
