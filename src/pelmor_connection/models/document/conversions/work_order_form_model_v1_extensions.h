#pragma once
// App work-order forms to the v1 PATCH body.

#include <vector>

#include "pelmor_connection/models/document/model/work_order_form_model.h"
#include "wd_api_v1/model/patch_document_form_model.h"

namespace pelmor_connection {

namespace ExtendedPatchDocumentFormModelV1 {
// Entered values and images only; null lists become empty ones.
wd_api_v1::PatchDocumentFormModel toApiV1Model(const WorkOrderFormModel& form);
std::vector<wd_api_v1::PatchDocumentFormModelEditableFieldsValues> getAppFieldsList(
    const WorkOrderFormModel& form);
std::vector<wd_api_v1::PatchDocumentFormModelImages> getAppImagesList(const WorkOrderFormModel& form);
}  // namespace ExtendedPatchDocumentFormModelV1

namespace ExtendedWorkOrderFormModelEditableFieldsValuesV1 {
// The value type is not sent.
wd_api_v1::PatchDocumentFormModelEditableFieldsValues toApiV1Model(
    const WorkOrderFormModelEditableFieldValue& value);
}  // namespace ExtendedWorkOrderFormModelEditableFieldsValuesV1

namespace ExtendedWorkOrderFormModelImageIndexedV1 {
// An image without index goes out as "<new>", to be added by the server.
wd_api_v1::PatchDocumentFormModelImages toApiV1Model(const WorkOrderFormModelImageIndexed& image);
}  // namespace ExtendedWorkOrderFormModelImageIndexedV1

namespace ExtendedWorkOrderFormModelImagesV1 {
wd_api_v1::PatchDocumentFormModelImage toApiV1Model(const WorkOrderFormModelImage& image);
}  // namespace ExtendedWorkOrderFormModelImagesV1

}  // namespace pelmor_connection
