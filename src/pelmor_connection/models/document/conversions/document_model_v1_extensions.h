#pragma once
// v1 documents to app documents.

#include <vector>

#include "pelmor_connection/models/document/model/document_model.h"
#include "wd_api_v1/model/document_model.h"
#include "wd_api_v1/model/fitters_model.h"

namespace pelmor_connection {

namespace ParseFormApiV1 {
// An unknown or missing type becomes incomingInvoice, a missing key the empty document number; the post and
// delivery address records are always present (all fields null without a source address).
DocumentModel toAppModel(const wd_api_v1::DocumentModel& source);
// One entry per fitter, in order.
std::vector<DocumentModelServiceEmployeeIndexed> getDocumentModelServiceEmployeeIndexed(
    const wd_api_v1::DocumentModel& source);
}  // namespace ParseFormApiV1

namespace ParseToDocumentModelServiceEmployeeIndexed {
// Without a fitter the employee's three fields are null.
DocumentModelServiceEmployeeIndexed toAppModel(const wd_api_v1::FittersModel& source);
}  // namespace ParseToDocumentModelServiceEmployeeIndexed

}  // namespace pelmor_connection
