#pragma once
// v0 document pages to app document pages.

#include <vector>

#include "pelmor_connection/models/document/model/document_counted_list_model.h"
#include "wd_api_v0/model/document_list_model_v2.h"

namespace pelmor_connection {

namespace ExtendedDocumentListModelV0 {
DocumentCountedListModel toAppModel(const wd_api_v0::DocumentListModelV2& source);
std::vector<DocumentModel> getAppDocumentsList(const wd_api_v0::DocumentListModelV2& source);
}  // namespace ExtendedDocumentListModelV0

}  // namespace pelmor_connection
