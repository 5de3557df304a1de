/*
 * Converts a v1 document page into the app's counted list. count and totalCount pass through as
 * given. getAppDocumentsList converts each document with ParseFormApiV1::toAppModel in the page's
 * order.
 */
#include "pelmor_connection/models/document/conversions/document_counted_list_model_v1_extensions.h"

#include "pelmor_connection/models/document/conversions/document_model_v1_extensions.h"

namespace pelmor_connection {

DocumentCountedListModel ExtendedAppModelV1::toAppModel(const wd_api_v1::DocumentListModel& source) {
  return DocumentCountedListModel(
      {.documents = getAppDocumentsList(source), .count = source.count, .totalCount = source.totalCount});
}

std::vector<DocumentModel> ExtendedAppModelV1::getAppDocumentsList(
    const wd_api_v1::DocumentListModel& source) {
  std::vector<DocumentModel> documents;
  documents.reserve(source.documents.size());
  for (const auto& document : source.documents) documents.push_back(ParseFormApiV1::toAppModel(document));
  return documents;
}

}  // namespace pelmor_connection
