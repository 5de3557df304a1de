/*
 * Holds one page of a document list as an immutable value: the page's documents plus two counts.
 * fieldTable marks all three members required, each under its member name.
 */
#pragma once

#include "pelmor_connection/models/app_record.h"
#include "pelmor_connection/models/document/model/document_model.h"

namespace pelmor_connection {

// One page of documents as a list request returns it.
class DocumentCountedListModel {
 public:
  struct Fields {
    foundation::Required<std::vector<DocumentModel>> documents;
    foundation::Required<int64_t> count;
    foundation::Required<int64_t> totalCount;

    static constexpr std::string_view className = "DocumentCountedListModel";
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{fm::required("documents", &Fields::documents), fm::required("count", &Fields::count),
                        fm::required("totalCount", &Fields::totalCount)};
    }
  };

  explicit DocumentCountedListModel(Fields fields) : _fields(std::move(fields)) {}

  // Each accessor returns its Required member through operator*, so callers get plain references
  // rather than optionals.
  const std::vector<DocumentModel>& documents() const { return *_fields.documents; }
  const int64_t& count() const { return *_fields.count; }
  const int64_t& totalCount() const { return *_fields.totalCount; }

  WD_APP_RECORD_OPERATIONS(DocumentCountedListModel)

 private:
  Fields _fields;
};

}  // namespace pelmor_connection
