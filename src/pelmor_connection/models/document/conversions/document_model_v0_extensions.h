#pragma once
// v0 documents to app documents.

#include <vector>

#include "pelmor_connection/models/document/model/document_model.h"
#include "wd_api_v0/model/document_model.h"

namespace pelmor_connection {

namespace ParseFromV0 {
// The type comes from the code letter or name in recordType (incomingInvoice when neither matches); numbers,
// whole or not, become reals; the fields that v0 lacks stay null.
DocumentModel toAppModel(const wd_api_v0::DocumentModel& source);
// One entry per service employee, in order, each without index.
std::vector<DocumentModelServiceEmployeeIndexed> getDocumentModelServiceEmployees(
    const wd_api_v0::DocumentModel& source);
}  // namespace ParseFromV0

}  // namespace pelmor_connection
