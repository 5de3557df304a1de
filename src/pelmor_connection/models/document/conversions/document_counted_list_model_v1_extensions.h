#pragma once
// v1 document pages to app document pages.

#include <vector>

#include "pelmor_connection/models/document/model/document_counted_list_model.h"
#include "wd_api_v1/model/document_list_model.h"

namespace pelmor_connection {

namespace ExtendedAppModelV1 {
DocumentCountedListModel toAppModel(const wd_api_v1::DocumentListModel& source);
std::vector<DocumentModel> getAppDocumentsList(const wd_api_v1::DocumentListModel& source);
}  // namespace ExtendedAppModelV1

}  // namespace pelmor_connection
