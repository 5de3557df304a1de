/*
 * Converts a v0 document page into the app's counted list. count and totalCount pass through as
 * given. getAppDocumentsList converts every document with ParseFromV0::toAppModel and keeps the
 * server's order.
 */
#include "pelmor_connection/models/document/conversions/document_counted_list_model_v0_extensions.h"

#include "pelmor_connection/models/document/conversions/document_model_v0_extensions.h"

namespace pelmor_connection {

DocumentCountedListModel ExtendedDocumentListModelV0::toAppModel(
    const wd_api_v0::DocumentListModelV2& source) {
  return DocumentCountedListModel(
      {.documents = getAppDocumentsList(source), .count = source.count, .totalCount = source.totalCount});
}

std::vector<DocumentModel> ExtendedDocumentListModelV0::getAppDocumentsList(
    const wd_api_v0::DocumentListModelV2& source) {
  std::vector<DocumentModel> documents;
  documents.reserve(source.documents.size());
  for (const auto& document : source.documents) documents.push_back(ParseFromV0::toAppModel(document));
  return documents;
}

}  // namespace pelmor_connection
